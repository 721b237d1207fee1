// Page 41: the library. Lenore draws with her giant pencil, the owl hoots, the books jump on their
// shelf in a random order, the reading lamp switches on and off, the open book sparkles and Oren
// reads on, nodding.
#include "content/pages/Characters.h"
#include "content/pages/PageBuilders.h"
#include "content/pages/TapReactions.h"
#include "engine/core/SceneObject.h"
#include "page/SceneClickRandomizeDelayArray.h"
#include "page/SceneEnableObjectOnClick.h"
#include "page/SceneSoundOnClickSequence.h"

namespace content::pages {

namespace {

const Color kShelfWood = Color::fromBytes(139, 90, 43);
// One colour for each book, read by the index of the loop in addBookshelf; more books there need
// more colours here.
const Color kBookColors[] = {Color::fromBytes(214, 48, 49),   Color::fromBytes(9, 132, 227),
                             Color::fromBytes(0, 184, 148),   Color::fromBytes(253, 203, 110),
                             Color::fromBytes(162, 155, 254), Color::fromBytes(225, 112, 85)};

// The bookshelf: a tap sets its books jumping one after another.
void addBookshelf(engine::SceneObject& page) {
    Figure shelf = addFigureRoot(page, "Bookshelf", {-2, 0, 13.2f});
    addPart(shelf.root, "Back", PrimitiveType::Box, kShelfWood, {0, 2.8f, 0.4f}, {10, 5.6f, 0.4f});
    // The board is 0.24 thick around a height of 2, so its surface is at 2.12, the height at which
    // the books are placed.
    addPart(shelf.root, "Shelf", PrimitiveType::Box, kShelfWood, {0, 2, 0}, {10, 0.24f, 1.2f});
    addPart(shelf.root, "Top", PrimitiveType::Box, kShelfWood, {0, 5.6f, 0}, {10, 0.24f, 1.2f});
    makeTappable(shelf, {10, 5.6f, 1.2f});
    soundOnTap(shelf, TapSound::Pop);
    // The books are not tappable themselves. The shelf takes the tap, and this component holds the
    // animators of all six and spreads their starts, with 1.2 as its time.
    auto& books = shelf.root.addComponent<SceneClickRandomizeDelayArray>();
    books.time = 1.2f;
    for (int i = 0; i < 6; ++i) {
        // Heights repeat as 1.4, 1.6 and 1.8. The tallest book ends at 3.92, so a hop of 1 brings
        // it to 4.92, still below the top board's underside at 5.48.
        const float height = 1.4f + 0.2f * float(i % 3);
        // Books stand 1.6 apart from x -4 to 4 and are 1 wide, which leaves gaps of 0.6 and keeps
        // them within the shelf's width of 10.
        Figure book = addFigureRoot(shelf.root, "Book" + std::to_string(i), {-4 + 1.6f * float(i), 2.12f, 0});
        addPart(book.body, "Cover", PrimitiveType::Box, kBookColors[i], {0, height / 2, 0},
                {1, height, 0.9f});
        // The white band is set a little forward of the cover, whose front is at -0.45, so that it
        // shows and does not sink into it.
        addPart(book.body, "Spine", PrimitiveType::Box, Color::white(), {0, height * 0.7f, -0.46f},
                {0.6f, 0.12f, 0.04f});
        books.Animators.emplace_back(&addClickAnimator(book, still(), hop(1, 0.5f)));
    }
}

// The owl on top of the shelf: hoots in turn, and blinks.
void addOwl(engine::SceneObject& page) {
    // The owl's place is given in page coordinates and not relative to the shelf, so it must be
    // moved by hand if the shelf is. The top board's surface is at 5.72, just under the owl.
    Figure owl = addFigureRoot(page, "Owl", {2, 5.8f, 13.2f});
    const Color feathers = Color::fromBytes(160, 110, 70);
    addPart(owl.body, "Body", PrimitiveType::Sphere, feathers, {0, 0.7f, 0}, {1.2f, 1.4f, 1});
    addPart(owl.body, "EyeLeft", PrimitiveType::Sphere, Color::fromBytes(255, 234, 167), {-0.26f, 1, -0.44f},
            {0.4f, 0.4f, 0.2f});
    addPart(owl.body, "EyeRight", PrimitiveType::Sphere, Color::fromBytes(255, 234, 167), {0.26f, 1, -0.44f},
            {0.4f, 0.4f, 0.2f});
    addPart(owl.body, "Beak", PrimitiveType::Box, Color::fromBytes(253, 150, 40), {0, 0.76f, -0.52f},
            {0.16f, 0.24f, 0.16f});
    makeTappable(owl, {1.4f, 1.6f, 1.2f});
    auto& hoots = owl.root.addComponent<SceneSoundOnClickSequence>();
    hoots.soundSequence = {&addSound(owl.root, TapSound::Hoot), &addSound(owl.root, TapSound::Whistle, 0.5f)};
    hoots.turnOffPrevious = true;
    // This repeats the colour the eyes were built with, so that the blink starts from the look
    // they already have.
    const Color eye = Color::fromBytes(255, 234, 167);
    animateOnTap(owl, sway(5, 3),
                 together(together(blink("EyeLeft", eye, Color::fromBytes(45, 52, 54), 0.6f),
                                   blink("EyeRight", eye, Color::fromBytes(45, 52, 54), 0.6f)),
                          turn(0.6f)));
}

// Lenore and her giant pencil: every tap a squeaky new line.
void addLenore(engine::SceneObject& page) {
    Figure lenore = addPerson(page, "Lenore", kLenore, {-6, 0, 3});
    // The turn of -15 degrees leans the pencil's top away from Lenore. It is part of her body, so
    // it draws along with her scribbling.
    engine::SceneObject& pencil =
        addPart(lenore.body, "GiantPencil", PrimitiveType::Cylinder, Color::fromBytes(253, 203, 110),
                {1.6f, 2.8f, -0.2f}, {0.4f, 5.2f, 0.4f}, {0, 0, -15});
    // The tip is a child of the stretched pencil, so its numbers are shares of the pencil's size:
    // -0.5 is the lower end, and 0.12 of 5.2 makes it about 0.62 tall.
    addPart(pencil, "Tip", PrimitiveType::Sphere, Color::fromBytes(45, 52, 54), {0, -0.5f, 0}, {1.1f, 0.12f, 1.1f});
    // The box is 4 wide to take in the pencil as well: it reaches 2 to each side, past the
    // pencil's middle at 1.6.
    makeTappable(lenore, {4, 5.6f, 1.6f});
    soundOnTap(lenore, TapSound::Squeak);
    // The body tilts about z to 8, -4 and 8 degrees, a key every 0.2 seconds. The last key falls
    // on the motion's full length and is zero again, so the body is back at rest as it ends; a new
    // length needs new key times.
    Motion scribble{0.8f,
                    {{kBody,
                      engine::TrackProperty::LocalEulerAngles,
                      {{0, {}, {}},
                       {0.2f, {0, 0, 8}, {}},
                       {0.4f, {0, 0, -4}, {}},
                       {0.6f, {0, 0, 8}, {}},
                       {0.8f, {}, {}}}}}};
    animateOnTap(lenore, bob(0.08f, 1.6f), scribble);
}

// The reading lamp shines when tapped and goes dark on the next tap.
void addLamp(engine::SceneObject& page) {
    Figure lamp = addFigureRoot(page, "ReadingLamp", {7, 1.6f, 2});
    // The table reaches from 0.8 below its own middle to 0.8 above it, so its surface meets the
    // lamp's root at 1.6 and its foot meets the floor.
    addPart(lamp.root, "Table", PrimitiveType::Cylinder, kShelfWood, {0, -0.8f, 0}, {2.8f, 1.6f, 2.8f});
    addPart(lamp.body, "Stand", PrimitiveType::Cylinder, Color::fromBytes(45, 52, 54), {0, 0.8f, 0},
            {0.16f, 1.6f, 0.16f});
    addPart(lamp.body, "Shade", PrimitiveType::Cylinder, Color::fromBytes(0, 184, 148), {0, 1.8f, 0},
            {1.2f, 0.7f, 1.2f});
    // The glow is on the root, apart from the stand and shade, so the tap's squash does not pull
    // it about.
    engine::SceneObject& glow = addPart(lamp.root, "Glow", PrimitiveType::Sphere,
                                        Color::fromBytes(255, 234, 167, 170), {0, 1.4f, 0}, {1, 0.6f, 1});
    // Unlit, so the glow keeps its full colour whatever the light on the page. The setting is made
    // on the shared material and would show on anything else using that material.
    glow.getComponent<engine::Renderer>()->sharedMaterial()->lit = false;
    makeTappable(lamp, {1.4f, 2.2f, 1.4f});
    soundOnTap(lamp, TapSound::Ding, 0.5f);
    animateOnTap(lamp, still(), squash(0.1f, 0.3f));
    // The switch sits on the lamp's root, so turning the glow off does not turn the switch off
    // with it.
    auto& light = lamp.root.addComponent<SceneEnableObjectOnClick>();
    light.Objects = {&glow};
    light.toggleOnOff = true;
}

// An open book on the floor: its pages flutter and sparkle.
void addOpenBook(engine::SceneObject& page) {
    Figure book = addFigureRoot(page, "OpenBook", {3, 0, -9});
    // The two pages tilt by 8 degrees in opposite ways, so their inner edges rise and meet in a
    // low ridge while the outer edges drop towards the cover.
    addPart(book.body, "LeftPage", PrimitiveType::Box, Color::white(), {-0.7f, 0.12f, 0}, {1.4f, 0.12f, 1.8f},
            {0, 0, 8});
    addPart(book.body, "RightPage", PrimitiveType::Box, Color::white(), {0.7f, 0.12f, 0}, {1.4f, 0.12f, 1.8f},
            {0, 0, -8});
    addPart(book.body, "Cover", PrimitiveType::Box, Color::fromBytes(214, 48, 49), {0, 0.04f, 0},
            {3, 0.08f, 1.9f});
    makeTappable(book, {3, 0.8f, 2});
    soundOnTap(book, TapSound::Chime, 0.6f);
    animateOnTap(book, still(), together(wiggle(6, 0.8f), slide({0, 0.4f, 0}, 0.8f)),
                 {sparklesAt(0.1f, book, "Sparkles", {0, 0.6f, 0}, Color::fromBytes(162, 155, 254))});
}

// Oren holds his book as part of his body, tipped back 20 degrees, so it follows both the slow
// idle bob and the nod that a tap starts.
void addOren(engine::SceneObject& page) {
    Figure oren = addPerson(page, "Oren", kOren, {-1, 0, -3});
    addPart(oren.body, "Book", PrimitiveType::Box, Color::fromBytes(9, 132, 227), {0, 2, -0.7f},
            {1.2f, 0.9f, 0.16f}, {-20, 0, 0});
    makePersonTappable(oren, kOren);
    soundOnTap(oren, TapSound::Whistle, 0.5f);
    // The head goes down 12 degrees, back 5 and then to zero, with a key every 0.3 seconds. The
    // first and last keys are both at rest, so the nod starts and ends without a jump.
    Motion nod{0.9f,
               {{kBody,
                 engine::TrackProperty::LocalEulerAngles,
                 {{0, {}, {}}, {0.3f, {12, 0, 0}, {}}, {0.6f, {-5, 0, 0}, {}}, {0.9f, {}, {}}}}}};
    animateOnTap(oren, bob(0.06f, 2), nod);
}

}  // namespace

// The helpers can run in any order, since each one finds or makes all it needs on the page. Only
// the owl depends on another, through the shelf's position.
void buildLibrary(engine::SceneObject& pageScene) {
    addBookshelf(pageScene);
    addOwl(pageScene);
    addLenore(pageScene);
    addLamp(pageScene);
    addOren(pageScene);
    addOpenBook(pageScene);
}

}  // namespace content::pages
