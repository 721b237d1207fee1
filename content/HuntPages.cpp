/*
 * Puts a hunt for hidden objects onto the book's pages, driven by constant tables. buildHuntPages
 * finds a page's scene by name and gives it an "EyeSpy" child with three hidden objects, one per
 * tier. A hidden object has a collider box, a model made of simple shapes, a script with its tier,
 * type and star, and an inactive trophy element. The script points to that element, and the
 * element's controller points back to the script. The tier number, 0 to 2, indexes the table's
 * columns, the tier names and the scene's slots.
 */
#include "content/HuntPages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "content/HuntAnimations.h"
#include "content/assets/HuntPictures.h"
#include "content/pages/PageKit.h"
#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "eyespy/EyeSpyPlatformHelper.h"
#include "eyespy/HiddenItemScene.h"
#include "eyespy/HiddenItemScript.h"
#include "eyespy/UIResetEyeSpy.h"
#include "eyespy/UITrophyTierIndicator.h"
#include "progress/TrophyElementController.h"

namespace content {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;
using pages::addPart;
using Type = HiddenItemScript::Type;
using Person = HiddenItemScript::SpecialType;

// One object to find. The person shapes the model just for a Special item, but it is copied into
// the script for the other types too, so F serves as their filler.
struct Hidden {
    Type type;
    Person person;  // a Special item's person
    int starPosition;
};

// A page and its three finds. The index in byTier is the tier number used below, so swapping two
// entries changes their tiers.
struct HuntPage {
    const char* target;
    std::array<Hidden, 3> byTier;  // bronze, silver, gold
};

constexpr Person F = Person::Felix;
// Rows go in groups of three that share a type per tier, and within a group a tier's star
// positions are 1, 2 and 3 in some order. The silver Horse is star 2 on Page03, star 3 on Page05
// and star 1 on Page06, which completes one set of stars. Repeating a position would leave its set
// without a star. Row order also picks the nooks, through the page index in buildHuntPages.
constexpr HuntPage kHuntPages[] = {
    {"Page03", {{{Type::Special, Person::Felix, 1}, {Type::Horse, F, 2}, {Type::TopHat, F, 3}}}},
    {"Page05", {{{Type::Special, Person::Mira, 2}, {Type::Horse, F, 3}, {Type::TopHat, F, 1}}}},
    {"Page06", {{{Type::Special, Person::Oren, 3}, {Type::Horse, F, 1}, {Type::TopHat, F, 2}}}},
    {"BiopicPage", {{{Type::Glasses, F, 1}, {Type::Horseshoe, F, 2}, {Type::Special, Person::Oren, 3}}}},
    {"Page17", {{{Type::Glasses, F, 2}, {Type::Horseshoe, F, 3}, {Type::Special, Person::Felix, 1}}}},
    {"Page19", {{{Type::Glasses, F, 3}, {Type::Horseshoe, F, 1}, {Type::Special, Person::Mira, 2}}}},
    {"Page23", {{{Type::Horse, F, 1}, {Type::TopHat, F, 2}, {Type::Glasses, F, 3}}}},
    {"Page27", {{{Type::Horse, F, 2}, {Type::TopHat, F, 3}, {Type::Glasses, F, 1}}}},
    {"Page29", {{{Type::Horse, F, 3}, {Type::TopHat, F, 1}, {Type::Glasses, F, 2}}}},
    {"Page33", {{{Type::Horseshoe, F, 1}, {Type::Special, Person::Mira, 2}, {Type::Horse, F, 3}}}},
    {"Page35", {{{Type::Horseshoe, F, 2}, {Type::Special, Person::Oren, 3}, {Type::Horse, F, 1}}}},
    {"Page37", {{{Type::Horseshoe, F, 3}, {Type::Special, Person::Felix, 1}, {Type::Horse, F, 2}}}},
    {"Page41", {{{Type::TopHat, F, 1}, {Type::Glasses, F, 2}, {Type::Horseshoe, F, 3}}}},
    {"Page45", {{{Type::TopHat, F, 2}, {Type::Glasses, F, 3}, {Type::Horseshoe, F, 1}}}},
    {"Page49", {{{Type::TopHat, F, 3}, {Type::Glasses, F, 1}, {Type::Horseshoe, F, 2}}}},
};

// Nooks near the page's edges, clear of the middle where the figures stand and of the top
// middle of the screen where the hunt's indicator sits. Each page uses three of them.
constexpr Vec3 kNooks[] = {{-5.5f, 0, -7}, {5.5f, 0, -6},  {-6, 0, 2},    {6, 0, 4},    {-2.5f, 0, -8.5f},
                           {3, 0, -9},     {-6, 0, -2.5f}, {6, 0, -1.5f}, {-5, 0, 7.5f}};
// Items whose page's figures would stand between them and the reader in their nook: each sits a
// little way off instead, where it shows from the reader's view and as the phone tilts.
struct MovedItem {
    const char* target;
    int tier;
    Vec3 place;
};
// A row replaces the nook that buildHuntPages would pick: BiopicPage has index 3, so its bronze
// item would take nook 3 at (6, 0, 4) and stands at (4, 0, 4.5) instead. Reordering pages or nooks
// changes these pairings, so the places then need checking again.
constexpr MovedItem kMovedItems[] = {
    {"BiopicPage", 0, {4, 0, 4.5f}},  // behind the tree's crown
    {"Page23", 2, {7, 0, 1}},         // under the toy's tube
    {"Page27", 0, {3.5f, 0, 0.5f}},   // behind a pupil
    {"Page29", 0, {-5, 0, 6}},        // under the swing's bar
    {"Page33", 1, {3.5f, 0, 4}},      // behind the tree's crown
    {"Page33", 2, {-5, 0, -0.5f}},    // behind the watering can
    {"Page41", 0, {5, 0, 4}},         // behind the reading lamp's table
    {"Page49", 2, {-7, 0, 3.5f}},     // behind the chameleon
};
constexpr const char* kTierNames[] = {"Bronze", "Silver", "Gold"};
constexpr Vec3 kItemSize{1.8f, 1.6f, 1.8f};

const Color kInk = Color::fromBytes(45, 52, 54);
const Color kSkin = Color::fromBytes(255, 214, 170);

Color personColor(Person person) {
    switch (person) {
        case Person::Felix:
            return Color::fromBytes(230, 126, 34);
        case Person::Mira:
            return Color::fromBytes(142, 68, 173);
        case Person::Oren:
            return Color::fromBytes(9, 132, 227);
    }
    return kInk;
}

// The little object a child looks for, standing on the page, about a unit and a half across.
void buildItemModel(SceneObject& root, const Hidden& hidden) {
    // buildHiddenObject looks this child up by the name "Model" and uses the result unchecked, so
    // both names have to stay the same.
    SceneObject& model = root.createChild("Model");
    switch (hidden.type) {
        case Type::Special: {
            const Color own = personColor(hidden.person);
            addPart(model, "Body", PrimitiveType::Capsule, own, {0, 0.45f, 0}, {0.7f, 0.45f, 0.5f});
            addPart(model, "Head", PrimitiveType::Sphere, kSkin, {0, 1.15f, 0}, {0.6f, 0.6f, 0.6f});
            addPart(model, "Hair", PrimitiveType::Sphere, own, {0, 1.35f, 0.05f}, {0.62f, 0.35f, 0.62f});
            break;
        }
        case Type::Glasses:
            // Thin discs turned to face the reader. The lens is narrower than the rim, 0.56
            // against 0.7, and 0.04 nearer the reader, so the rim shows as a ring.
            for (const float side : {-0.42f, 0.42f}) {
                addPart(model, side < 0 ? "LeftRim" : "RightRim", PrimitiveType::Cylinder, kInk,
                        {side, 0.6f, 0}, {0.7f, 0.06f, 0.7f}, {90, 0, 0});
                addPart(model, side < 0 ? "LeftLens" : "RightLens", PrimitiveType::Cylinder,
                        Color::fromBytes(129, 236, 236), {side, 0.6f, -0.04f}, {0.56f, 0.05f, 0.56f},
                        {90, 0, 0});
            }
            addPart(model, "Bridge", PrimitiveType::Box, kInk, {0, 0.7f, 0}, {0.25f, 0.08f, 0.08f});
            break;
        case Type::Horse: {
            const Color coat = Color::fromBytes(160, 98, 58);
            addPart(model, "Body", PrimitiveType::Box, coat, {0, 0.75f, 0}, {1.3f, 0.5f, 0.5f});
            for (const float x : {-0.5f, 0.5f})
                for (const float z : {-0.18f, 0.18f})
                    addPart(model, "Leg", PrimitiveType::Box, coat, {x, 0.25f, z}, {0.14f, 0.5f, 0.14f});
            addPart(model, "Neck", PrimitiveType::Box, coat, {0.65f, 1.1f, 0}, {0.3f, 0.6f, 0.3f},
                    {0, 0, -30});
            addPart(model, "Head", PrimitiveType::Box, coat, {0.9f, 1.35f, 0}, {0.5f, 0.26f, 0.28f});
            addPart(model, "Mane", PrimitiveType::Box, kInk, {0.52f, 1.2f, 0}, {0.1f, 0.55f, 0.32f},
                    {0, 0, -30});
            break;
        }
        case Type::Horseshoe: {
            const Color iron = Color::fromBytes(178, 190, 195);
            addPart(model, "Left", PrimitiveType::Box, iron, {-0.45f, 0.6f, 0}, {0.22f, 1.1f, 0.2f});
            addPart(model, "Right", PrimitiveType::Box, iron, {0.45f, 0.6f, 0}, {0.22f, 1.1f, 0.2f});
            // The bend is a disc with a smaller, thicker one of another colour over it, which
            // leaves a band of iron. Its 1.12 width meets the side bars' outer edges, at 0.45 +
            // 0.11 = 0.56 from the middle.
            addPart(model, "Crown", PrimitiveType::Cylinder, iron, {0, 1.1f, 0}, {1.12f, 0.1f, 1.12f},
                    {90, 0, 0});
            addPart(model, "Inside", PrimitiveType::Cylinder, Color::fromBytes(253, 203, 110),
                    {0, 1.1f, -0.02f}, {0.68f, 0.12f, 0.68f}, {90, 0, 0});
            break;
        }
        case Type::TopHat:
            addPart(model, "Brim", PrimitiveType::Cylinder, kInk, {0, 0.05f, 0}, {1.4f, 0.05f, 1.4f});
            addPart(model, "Crown", PrimitiveType::Cylinder, kInk, {0, 0.55f, 0}, {0.85f, 0.5f, 0.85f});
            addPart(model, "Band", PrimitiveType::Cylinder, Color::fromBytes(214, 48, 49), {0, 0.25f, 0},
                    {0.88f, 0.1f, 0.88f});
            break;
    }
}

engine::Animator& animated(SceneObject& object, engine::AnimatorController controller) {
    auto& animator = object.addComponent<engine::Animator>();
    animator.setController(std::move(controller));
    return animator;
}

// The element a find shows above its item: the platform in its tier's metal, the three stars of
// the tier and type, the trophy and the particles that hover about a complete one.
// A five-pointed star of flat arms round a middle, in the x-y plane of `body`.
void addStarShape(SceneObject& body, const std::string& name, Color color, float size, float depth) {
    addPart(body, name + "Middle", PrimitiveType::Cylinder, color, {0, 0, depth}, {size * 0.5f, 0.06f, size * 0.5f},
            {90, 0, 0});
    for (int arm = 0; arm < 5; ++arm) {
        // Arm 0 points straight up. The offset (-sin, cos) is the up direction turned by the same
        // angle as the box, so the box's long side points outward. An arm's tip lies at 0.32 +
        // 0.25 = 0.57 of the size from the middle.
        const float degrees = 72.0f * float(arm);
        const float radians = degrees * engine::mathf::deg2Rad;
        addPart(body, name + "Arm" + std::to_string(arm), PrimitiveType::Box, color,
                {-std::sin(radians) * size * 0.32f, std::cos(radians) * size * 0.32f, depth},
                {size * 0.26f, size * 0.5f, 0.1f}, {0, 0, degrees});
    }
}

// How far toward the reader the element stands from an item at `place`: an item high up the page
// would otherwise hold its trophy over the printed title.
float elementLean(Vec3 place) {
    // No lean up to z = 4, then one unit per unit of z, stopped at 2.5: an item at z = 6 leans 2,
    // and the nook at z = 7.5 gets 2.5 instead of 3.5.
    return std::clamp(place.z - 4.0f, 0.0f, 2.5f);
}

// The element is a child of the item and so moves with it; the place is needed just for the lean.
// It is handed back inactive, for the caller to store in the script.
SceneObject& buildTrophyElement(SceneObject& item, HiddenItemScript& hidden, int tier, Vec3 place) {
    const Color metal = tierColor(tier);
    SceneObject& element = item.createChild("Trophy");
    // Just over its item, stood up toward a reader who looks down at the page.
    element.transform().setLocalPosition({0, 0.4f, -elementLean(place)});
    element.transform().setLocalScale({1.1f, 1.1f, 1.1f});
    element.transform().setLocalEulerAngles({55, 0, 0});
    auto& controller = element.addComponent<TrophyElementController>();
    controller.hiddenItem = &hidden;

    SceneObject& platform = element.createChild("Platform");
    auto& helper = platform.addComponent<EyeSpyPlatformHelper>();
    // The base is built white and goes to the helper together with the tier's metal, while the
    // stars and the cup have the metal colour set directly on their parts.
    helper.tierMaterial = std::make_shared<engine::Material>(std::string(kTierNames[tier]) + "Metal", metal);
    helper.metalMeshRenderers.push_back(&pages::addSkinnedPart(platform, "Base", PrimitiveType::Cylinder,
                                                               Color::white(), {0, 0, 0}, {2, 0.16f, 2}));
    addPart(platform, "Top", PrimitiveType::Cylinder, Color::fromBytes(255, 250, 240), {0, 0.1f, 0},
            {1.6f, 0.1f, 1.6f});
    controller.platform = &animated(platform, platformController());

    const Vec3 starPlaces[] = {{-0.95f, 1.8f, 0}, {0, 2.1f, 0}, {0.95f, 1.8f, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        SceneObject& star = element.createChild("Star" + std::to_string(i + 1));
        star.transform().setLocalPosition(starPlaces[i]);
        SceneObject& body = star.createChild(pages::kBody);
        // The same shape twice: the larger one in metal behind, the smaller one in front, which
        // leaves a metal edge. Their tips reach about 0.66 and 0.46 from the middle.
        addStarShape(body, "Rim", metal, 1.15f, 0.05f);
        addStarShape(body, "Shape", Color::fromBytes(255, 234, 120), 0.8f, -0.05f);
        controller.stars[i] = &animated(star, showcaseController(TrophyElementController::kShowcase, 0.4f));
    }

    SceneObject& cup = element.createChild("Cup");
    cup.transform().setLocalPosition({0, 0.15f, 0});
    SceneObject& cupBody = cup.createChild(pages::kBody);
    addPart(cupBody, "Foot", PrimitiveType::Cylinder, metal, {0, 0.1f, 0}, {0.8f, 0.1f, 0.8f});
    addPart(cupBody, "Stem", PrimitiveType::Cylinder, metal, {0, 0.4f, 0}, {0.22f, 0.3f, 0.22f});
    addPart(cupBody, "Bowl", PrimitiveType::Sphere, metal, {0, 1.0f, 0}, {1.0f, 0.8f, 1.0f});
    for (const float side : {-0.55f, 0.55f})
        addPart(cupBody, side < 0 ? "LeftHandle" : "RightHandle", PrimitiveType::Sphere, metal,
                {side, 1.05f, 0}, {0.3f, 0.45f, 0.15f});
    controller.trophy = &animated(cup, showcaseController(TrophyElementController::kShowcase, 0.3f));

    SceneObject& particles = element.createChild("HoverParticles");
    particles.transform().setLocalPosition({0, 1, 0});
    auto& sparkle = particles.addComponent<engine::ParticleSystem>();
    sparkle.startLifetime = 1.2f;
    sparkle.startSpeed = 0.6f;
    sparkle.startSize = 0.25f;
    sparkle.startColor = Color::fromBytes(255, 234, 167);
    sparkle.rateOverTime = 14;
    sparkle.shapeRadius = 1.1f;
    sparkle.maxParticles = 60;
    // Switched off separately from the element, so that showing the element does not by itself
    // bring up the particles.
    particles.setActive(false);
    controller.hoverParticles = &particles;

    element.setActive(false);
    return element;
}

SceneObject& buildHiddenObject(SceneObject& eyeSpy, const Hidden& hidden, int tier, Vec3 place,
                               const HuntWiring& wiring) {
    SceneObject& root = eyeSpy.createChild(std::string("Hidden") + kTierNames[tier]);
    root.setLayer(engine::Layers::HiddenObject);
    root.transform().setLocalPosition(place);
    auto& collider = root.addComponent<engine::BoxCollider>();
    collider.setSize(kItemSize);
    // Centred half its height up, so that the box stands from y = 0 to 1.6 instead of sinking
    // halfway into the page.
    collider.setCenter({0, kItemSize.y / 2, 0});
    // Has to come before the turn below, which finds the model by name. The turn is 4 degrees per
    // unit of x, so -22 at x = -5.5 and 24 at x = 6, and it leaves the collider and the trophy
    // element straight.
    buildItemModel(root, hidden);
    // Turned a little toward the middle of the page, each nook its own way.
    root.find("Model")->transform().setLocalEulerAngles({0, place.x * 4, 0});

    auto& item = root.addComponent<HiddenItemScript>();
    // The cast relies on Tier numbering bronze, silver and gold as 0, 1 and 2, in the order of
    // kTierNames.
    item.difficultyTier = static_cast<HiddenItemScript::Tier>(tier);
    item.trophyType = hidden.type;
    item.specialType = hidden.person;
    item.starPosition = hidden.starPosition;
    item.eyeSpyUI = wiring.indicator;
    item.sceneCamera = wiring.camera;
    item.hamburgerButtonIndicator = wiring.hamburgerMarker;
    item.achievementButtonIndicator = wiring.achievementsMarker;
    item.trophyTabIndicator = wiring.trophyTabMarker;
    item.stickerTabIndicator = wiring.stickerTabMarker;
    // The script has to exist by now, because the element's controller keeps its address.
    item.trophy = &buildTrophyElement(root, item, tier, place);
    return root;
}

}  // namespace

// Filled from the table on the first call; later calls return the same vector. It also names a
// page that buildHuntPages skips for lack of a scene.
const std::vector<std::string>& huntPageNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const HuntPage& page : kHuntPages) out.emplace_back(page.target);
        return out;
    }();
    return names;
}

// The page scenes must already stand under the master object. A second call would give them
// another "EyeSpy" child with a second set of objects.
void buildHuntPages(SceneObject& master, const HuntWiring& wiring) {
    // Counts the pages built, not the table's rows. A page without a scene uses up no number, so
    // the pages after it shift by one nook, while moved items keep their places because they go by
    // page name.
    int pageIndex = 0;
    for (const HuntPage& page : kHuntPages) {
        SceneObject* pageScene = master.find(std::string(page.target) + "/Scene");
        if (!pageScene) continue;
        SceneObject& eyeSpy = pageScene->createChild("EyeSpy");
        auto& scene = eyeSpy.addComponent<HiddenItemScene>();
        // The scene takes the indicator's object, the items take the component itself. The check
        // keeps object() from being called through a null pointer.
        scene.eyeSpyUI = wiring.indicator ? &wiring.indicator->object() : nullptr;
        scene.curtainsScript = wiring.curtains;
        // Pages take their nooks in turn, so every nook holds items of every tier somewhere.
        const auto nook = [pageIndex, &page](int tier) {
            // A listed place wins over the nook. The string_view makes this compare characters;
            // two plain char pointers would be compared by address.
            for (const MovedItem& moved : kMovedItems)
                if (moved.tier == tier && std::string_view(moved.target) == page.target) return moved.place;
            // Steps of 3 round the nine nooks give a page three different ones: page 0 takes 0, 3
            // and 6, page 8 takes 8, 2 and 5. The 9 has to match the length of kNooks.
            return kNooks[(pageIndex + 3 * tier) % 9];
        };
        for (int tier = 0; tier < 3; ++tier)
            scene.hiddenObjects[static_cast<std::size_t>(tier)] = &buildHiddenObject(
                eyeSpy, page.byTier[static_cast<std::size_t>(tier)], tier, nook(tier), wiring);
        ++pageIndex;
    }
}

}  // namespace content
