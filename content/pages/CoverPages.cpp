// The front cover, where Oren and the horse pop up out of the printed cover and lie down again,
// and the back cover, where three little scenes take turns while the book model leafs on.
#include "content/PageTargets.h"
#include "content/assets/SpritePainter.h"
#include "content/pages/Characters.h"
#include "content/pages/PageBuilders.h"
#include "content/pages/TapReactions.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "page/BackCoverManager.h"
#include "page/CoverObjectDisableManager.h"

namespace content::pages {

namespace {

using engine::PropertyTrack;
using engine::TrackProperty;
using Shape = SpritePainter::Shape;
using engine::Vec2;

// Both pop-ups use this length, which keeps Oren and the horse in step. Event times are fractions
// of the loop, so seconds are divided by it: 1.5 s becomes 0.125.
constexpr float kCoverLoop = 12;  // seconds of the cover's animation

// A picture lying flat on the page, `size` units across.
engine::SpriteRenderer& addFlatPicture(engine::SceneObject& parent, const std::string& name,
                                       std::shared_ptr<engine::Sprite> sprite, Vec3 position, float size) {
    // Turned by 90 degrees about x, the upright sprite lies on the page. Its scale is the wanted
    // width over the sprite's own width, so a sprite 2 units wide asked to span 7 is scaled by
    // 3.5, in all directions alike to keep its proportions.
    engine::SceneObject& picture = parent.createChild(name);
    picture.transform().setLocalPosition(position);
    picture.transform().setLocalEulerAngles({90, 0, 0});
    // Without a sprite the width counts as 1, which avoids reading through a null pointer. This
    // has to come before the sprite is moved into the renderer below.
    const float across = sprite ? sprite->worldSize().x : 1;
    picture.transform().setLocalScale(Vec3::one() * (size / across));
    auto& renderer = picture.addComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    return renderer;
}

// Coordinates run from 0 to 1 with y upwards, and later shapes are painted over earlier ones, so
// the face has to follow the head. The colours come from the same look as the solid Oren, which
// keeps the two alike when he pops up.
std::shared_ptr<engine::Sprite> flatOren() {
    SpritePainter p(256);
    p.fill(SpritePainter::capsule({0.42f, 0.1f}, {0.44f, 0.38f}, 0.06f), kOren.trousers)
        .fill(SpritePainter::capsule({0.58f, 0.1f}, {0.56f, 0.38f}, 0.06f), kOren.trousers)
        .fill(SpritePainter::box({0.5f, 0.52f}, {0.14f, 0.16f}, 0.06f), kOren.shirt)
        .fill(SpritePainter::capsule({0.36f, 0.62f}, {0.24f, 0.44f}, 0.045f), kOren.shirt)
        .fill(SpritePainter::capsule({0.64f, 0.62f}, {0.76f, 0.78f}, 0.045f), kOren.shirt)
        .fill(SpritePainter::circle({0.5f, 0.8f}, 0.12f), kOren.skin)
        .fill(SpritePainter::box({0.5f, 0.9f}, {0.12f, 0.04f}, 0.04f), kOren.hair)
        .fill(SpritePainter::circle({0.46f, 0.81f}, 0.015f), Color::black())
        .fill(SpritePainter::circle({0.54f, 0.81f}, 0.015f), Color::black())
        .fill(SpritePainter::ring({0.5f, 0.77f}, 0.04f, 0.012f), Color::fromBytes(192, 57, 43));
    return p.sprite();
}

// The same values as the coat and mane in addHorse. Change them together, or the horse changes
// colour as it rises.
const Color kHorseCoat = Color::fromBytes(160, 100, 60);
const Color kHorseMane = Color::fromBytes(70, 40, 20);

// The flat horse comes in three pieces, as the printed cover cuts it.
std::shared_ptr<engine::Sprite> flatHorseBody() {
    SpritePainter p(256);
    // The legs reach up to 0.45 while the trunk starts at about 0.36, so the trunk painted
    // afterwards covers the joints.
    for (const float x : {0.2f, 0.34f, 0.66f, 0.8f})
        p.fill(SpritePainter::capsule({x, 0.1f}, {x, 0.45f}, 0.045f), kHorseCoat);
    p.fill(SpritePainter::box({0.5f, 0.52f}, {0.36f, 0.16f}, 0.14f), kHorseCoat);
    return p.sprite();
}

std::shared_ptr<engine::Sprite> flatHorseHead() {
    SpritePainter p(256);
    p.fill(SpritePainter::capsule({0.3f, 0.2f}, {0.55f, 0.7f}, 0.14f), kHorseCoat)
        .fill(SpritePainter::capsule({0.55f, 0.72f}, {0.82f, 0.6f}, 0.12f), kHorseCoat)
        .fill(SpritePainter::capsule({0.28f, 0.3f}, {0.48f, 0.82f}, 0.05f), kHorseMane)
        .fill(SpritePainter::circle({0.62f, 0.76f}, 0.03f), Color::black());
    return p.sprite();
}

std::shared_ptr<engine::Sprite> flatHorseTail() {
    SpritePainter p(128);
    p.fill(SpritePainter::capsule({0.8f, 0.8f}, {0.3f, 0.2f}, 0.1f), kHorseMane);
    return p.sprite();
}

// The pop-up: flat (all but gone) until `up`, standing from a moment later until `down`.
Motion popUp(float up, float down) {
    // Tiny instead of zero, because a zero scale has no inverse.
    const Vec3 flat{0.001f, 0.001f, 0.001f};
    return {kCoverLoop,
            {{kBody,
              TrackProperty::LocalScale,
              {{0, flat, {}},
               {up, flat, {}},
               {up + 0.5f, {1.1f, 1.2f, 1.1f}, {}},
               {up + 0.7f, Vec3::one(), {}},
               {down, Vec3::one(), {}},
               {down + 0.3f, flat, {}},
               {kCoverLoop, flat, {}}}}}};
}

// Hands over one renderer out of the figure's many parts. Making the whole figure vanish is
// therefore left to the scale track in popUp.
engine::Renderer* firstRenderer(const Figure& figure) {
    return figure.body.getComponentInChildren<engine::Renderer>();
}

// The events are added to a copy of the animator's controller, which then has to be set again,
// since changing the copy alone would do nothing. The controller must exist and have at least one
// state, as the events go into its first.
void loopWithEvents(Figure figure, const Motion& motion, std::vector<ClickEvent> events) {
    engine::Animator& animator = addLoopAnimator(figure, motion);
    engine::AnimatorController controller = *animator.controller();
    for (ClickEvent& event : events)
        controller.states.front().events.push_back({event.normalizedTime, "", std::move(event.action)});
    animator.setController(std::move(controller));
}

// Paints a page texture with either eight lines of writing or one star. The lines step down from
// 0.84 to 0.21, and the third and sixth stop at 0.6 instead of 0.86, like the ends of paragraphs.
std::shared_ptr<engine::Material> paperMaterial(const std::string& name, Color paper, Color ink,
                                                bool written) {
    SpritePainter p(128);
    p.fill(SpritePainter::box({0.5f, 0.5f}, {0.5f, 0.5f}), paper);
    if (written)
        for (int line = 0; line < 8; ++line)
            p.fill(
                SpritePainter::capsule({0.14f, 0.84f - 0.09f * float(line)},
                                       {line % 3 == 2 ? 0.6f : 0.86f, 0.84f - 0.09f * float(line)}, 0.012f),
                ink);
    else
        p.fill(SpritePainter::star({0.5f, 0.5f}, 0.3f, 0.13f), ink);
    // White leaves the painted colours untinted, and switching lighting off keeps the paper the
    // same shade wherever the book lies.
    auto material = std::make_shared<engine::Material>(name, Color::white());
    material->mainTexture = p.sprite()->texture;
    material->lit = false;
    return material;
}

}  // namespace

// The switches component is filled with the flat pictures and solid figures before the loops that
// call it are added. Those loops keep calling it, so it must live as long as the cover's
// animators.
void buildFrontCover(Page page) {
    engine::SceneObject& cover = page.scene;
    auto& switches = cover.addComponent<CoverObjectDisableManager>();

    switches.Oren2D = &addFlatPicture(cover, "Oren2D", flatOren(), {-4, 0.05f, -1}, 7);
    // The head and tail lie 0.01 above the body, so the overlapping pieces don't share one plane
    // and flicker.
    switches.horse2D = {&addFlatPicture(cover, "Horse2DBody", flatHorseBody(), {4, 0.05f, -2}, 7),
                        &addFlatPicture(cover, "Horse2DHead", flatHorseHead(), {7, 0.06f, 2.4f}, 4),
                        &addFlatPicture(cover, "Horse2DTail", flatHorseTail(), {0.6f, 0.06f, 0}, 2)};

    Figure oren = addPerson(cover, "Oren3D", kOren, {-4, 0, -3});
    Figure horse = addHorse(cover, "Horse3D", {4, 0, -1});
    switches.Oren3D = firstRenderer(oren);
    switches.Horse3D = firstRenderer(horse);
    // Each event meets a key of the pop-up: Oren's solid form is switched on at 1.5 s as he starts
    // to rise, and off at 8.3 s when he is flat again. The reset at 10 s comes after both figures
    // are down. Move a pop-up time and its event has to move too.
    loopWithEvents(oren, popUp(1.5f, 8),
                   {callAt(0.01f, switches, &CoverObjectDisableManager::StartScene),
                    callAt(1.5f / kCoverLoop, switches, &CoverObjectDisableManager::EnableOren3D),
                    callAt(8.3f / kCoverLoop, switches, &CoverObjectDisableManager::DisableOren3D),
                    callAt(10 / kCoverLoop, switches, &CoverObjectDisableManager::ResetScene)});
    // The horse rises after Oren and lies down before him. Its loop needs no start or reset event,
    // because Oren's loop has them for the whole cover.
    loopWithEvents(horse, popUp(3, 7),
                   {callAt(3 / kCoverLoop, switches, &CoverObjectDisableManager::EnableHorse3D),
                    callAt(7.3f / kCoverLoop, switches, &CoverObjectDisableManager::DisableHorse3D)});
}

void buildBackCover(engine::SceneObject& pageScene) {
    auto& manager = pageScene.addComponent<BackCoverManager>();
    // The book itself, lying open under the three little scenes; its page slots take the back
    // cover's materials as the animation leafs through it.
    engine::SceneObject& book = pageScene.createChild("BookModel");
    book.transform().setLocalPosition({0, 0, -4});
    addPart(book, "Cover", PrimitiveType::Box, Color::fromBytes(9, 132, 227), {0, 0.06f, 0}, {11, 0.12f, 8});
    // A sheet: each slot draws the whole page, the last one on top.
    engine::SkinnedMeshRenderer& pages = addSkinnedPart(
        book, "Pages", PrimitiveType::Quad, Color::fromBytes(255, 250, 235), {0, 0.14f, 0}, {10, 7, 1});
    pages.transform().setLocalEulerAngles({90, 0, 0});
    // With ink and paper the same colour, the star is painted but can't be seen.
    const auto blank =
        paperMaterial("BlankPage", Color::fromBytes(255, 250, 235), Color::fromBytes(255, 250, 235), false);
    // Sheet and blank alternate over four slots. The last slot draws on top, so the book starts
    // out with an empty page showing.
    pages.setSharedMaterials({pages.sharedMaterial(), blank, pages.sharedMaterial(), blank});
    manager.BookRenderer = &pages;
    manager.MaterialPageA =
        paperMaterial("PageA", Color::fromBytes(255, 250, 235), Color::fromBytes(253, 203, 110), false);
    manager.MaterialPageB =
        paperMaterial("PageB", Color::fromBytes(255, 240, 245), Color::fromBytes(116, 185, 255), false);
    manager.MaterialWrittenPage =
        paperMaterial("WrittenPage", Color::fromBytes(255, 250, 235), Color::fromBytes(99, 110, 114), true);

    // The three scenes share one position, so two shown at once would stand inside each other. The
    // events at the end keep them apart.
    engine::SceneObject& first = pageScene.createChild("SceneMasterA");
    first.transform().setLocalPosition({0, 0, 5});
    addPerson(first, "Oren", kOren, {-1.2f, 0, 0});
    addHorse(first, "Horse", {2.2f, 0, 0.4f});
    engine::SceneObject& second = pageScene.createChild("SceneMasterB");
    second.transform().setLocalPosition({0, 0, 5});
    addPerson(second, "Mira", kMira, {-1.2f, 0, 0});
    addTopHat(second, "TopHat", {1.4f, 0, 0});
    // The hat's crown ends at 1.3, so this height sets the bunny right on top of it.
    addBunny(second, "Bunny", {1.4f, 1.3f, 0});
    engine::SceneObject& third = pageScene.createChild("SceneMasterC");
    third.transform().setLocalPosition({0, 0, 5});
    addPerson(third, "Felix", kFelix, {-1.2f, 0, 0});
    addPerson(third, "Lenore", kLenore, {1.2f, 0, 0});
    manager.SceneMasterA = &first;
    manager.SceneMasterB = &second;
    manager.SceneMasterC = &third;

    // The back cover's animation: each scene in turn, the book's pages turning between them.
    Figure leafing = addFigureRoot(pageScene, "Leafing", {});
    // A motion without tracks still gives the events a 12 second clock. Scene A goes off at 3.6 s,
    // page A turns at 3.84 s and scene B comes on at 4.08 s. Keep that order, off, page, on, when
    // shifting times.
    loopWithEvents(leafing, {12, {}},
                   {callAt(0.02f, manager, &BackCoverManager::EnableSceneA),
                    callAt(0.3f, manager, &BackCoverManager::DisableSceneA),
                    callAt(0.32f, manager, &BackCoverManager::EnablePageA),
                    callAt(0.34f, manager, &BackCoverManager::EnableSceneB),
                    callAt(0.64f, manager, &BackCoverManager::DisableSceneB),
                    callAt(0.66f, manager, &BackCoverManager::EnablePageB),
                    callAt(0.68f, manager, &BackCoverManager::EnableSceneC),
                    callAt(0.98f, manager, &BackCoverManager::DisableSceneC)});
}

}  // namespace content::pages
