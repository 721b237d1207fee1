// Page 33: the garden. The flowers ring like a little xylophone, the bunny hops, the bee buzzes
// about, the snail hurries when tapped, the watering can sprinkles and the apple tree drops its
// apples one by one.
#include "content/pages/Characters.h"
#include "content/pages/PageBuilders.h"
#include "content/pages/TapReactions.h"
#include "engine/core/SceneObject.h"
#include "page/SceneClickRandomizeDelayArray.h"
#include "page/SceneParticleEnableScript.h"
#include "page/SceneSoundOnClickSequence.h"

namespace content::pages {

namespace {

const Color kLeaf = Color::fromBytes(0, 184, 148);
const Color kBark = Color::fromBytes(139, 90, 43);

// Four flowers, each ringing one note higher than the one before.
void addFlowers(engine::SceneObject& page) {
    const Color petals[] = {Color::fromBytes(255, 118, 117), Color::fromBytes(253, 203, 110),
                            Color::fromBytes(162, 155, 254), Color::fromBytes(253, 121, 168)};
    const float pitches[] = {0.75f, 0.84f, 1.0f, 1.12f};
    for (int i = 0; i < 4; ++i) {
        Figure flower = addFigureRoot(page, "Flower" + std::to_string(i), {-6.8f + 1.8f * float(i), 0, -10});
        // Odd flowers are taller, 2.4 against 2. Stem, leaf, petals and tap box are all derived
        // from this, so a flower stays whole if it changes.
        const float height = 2 + 0.4f * float(i % 2);
        addPart(flower.body, "Stem", PrimitiveType::Cylinder, kLeaf, {0, height / 2, 0},
                {0.16f, height, 0.16f});
        addPart(flower.body, "Leaf", PrimitiveType::Sphere, kLeaf, {0.3f, height * 0.4f, 0},
                {0.5f, 0.16f, 0.24f}, {0, 0, 30});
        // A thin disc tilted by 60 degrees, so that its flat face looks up and towards the reader.
        addPart(flower.body, "Petals", PrimitiveType::Cylinder, petals[i], {0, height, 0}, {1, 0.16f, 1},
                {-60, 0, 0});
        addPart(flower.body, "Centre", PrimitiveType::Sphere, Color::fromBytes(255, 234, 167),
                {0, height, -0.08f}, {0.36f, 0.36f, 0.24f});
        makeTappable(flower, {1.2f, height + 0.6f, 1});
        // All four use the same ding, and the pitch alone makes the tune. It is set on the first
        // sound that soundOnTap has put in the array, which must therefore not be empty.
        soundOnTap(flower, TapSound::Ding, 0.7f).soundArray[0]->pitch = pitches[i];
        // The second sway value grows from 2 to 2.9 along the row, so the flowers don't move in
        // unison.
        animateOnTap(flower, sway(4, 2 + 0.3f * float(i)), wiggle(20, 0.7f));
    }
}

void addHoppingBunny(engine::SceneObject& page) {
    Figure bunny = addBunny(page, "Bunny", {1, 0, -6});
    // As high as the tips of the ears, so a tap on them counts as well.
    makeTappable(bunny, {1.4f, 2.6f, 1.6f});
    soundOnTap(bunny, TapSound::Boing);
    animateOnTap(bunny, bob(0.08f, 0.8f), hop(2, 0.6f));
}

// The bee flies its rounds over the flowers.
void addBee(engine::SceneObject& page) {
    Figure bee = addFigureRoot(page, "Bee", {-4, 4.4f, -7});
    addPart(bee.body, "Stripes", PrimitiveType::Capsule, Color::fromBytes(253, 203, 110), {},
            {0.5f, 0.7f, 0.5f}, {0, 0, 90});
    addPart(bee.body, "Band", PrimitiveType::Cylinder, Color::fromBytes(45, 52, 54), {},
            {0.54f, 0.16f, 0.54f}, {0, 0, 90});
    addPart(bee.body, "WingLeft", PrimitiveType::Sphere, Color::fromBytes(223, 230, 233, 180),
            {-0.12f, 0.36f, 0.12f}, {0.24f, 0.08f, 0.4f});
    addPart(bee.body, "WingRight", PrimitiveType::Sphere, Color::fromBytes(223, 230, 233, 180),
            {0.12f, 0.36f, 0.12f}, {0.24f, 0.08f, 0.4f});
    // The bee hovers, with its parts placed around its own origin instead of standing on it, so
    // the box is centred there too.
    makeTappable(bee, {1, 1, 1}).setCenter({});
    soundOnTap(bee, TapSound::Buzz, 0.6f);
    // Offsets from the bee's starting point, in a loop of four seconds. It drifts from x = -4 to 0
    // and back, a bit higher and nearer one way, lower and farther the other. The first and last
    // keys are equal, so the loop closes without a jump.
    Motion rounds{4,
                  {{kBody,
                    engine::TrackProperty::LocalPosition,
                    {{0, {}, {}},
                     {1, {2, 0.6f, 1}, {}},
                     {2, {4, 0, 0}, {}},
                     {3, {2, -0.4f, -1}, {}},
                     {4, {}, {}}}}}};
    animateOnTap(bee, rounds, together(turn(0.6f, 2), bob(1.2f, 0.6f)));
}

// The snail creeps along; a tap hurries it up for a little while.
void addSnail(engine::SceneObject& page) {
    Figure snail = addFigureRoot(page, "Snail", {5, 0, -8});
    addPart(snail.body, "Foot", PrimitiveType::Capsule, Color::fromBytes(250, 177, 160), {0, 0.16f, 0},
            {0.32f, 1, 0.32f}, {0, 0, 90});
    addPart(snail.body, "Shell", PrimitiveType::Sphere, Color::fromBytes(225, 112, 85), {0.1f, 0.6f, 0},
            {0.8f, 0.8f, 0.6f});
    addPart(snail.body, "Horns", PrimitiveType::Box, Color::fromBytes(250, 177, 160), {-0.5f, 0.5f, 0},
            {0.08f, 0.5f, 0.3f});
    makeTappable(snail, {1.2f, 1, 0.8f});
    // The slide runs towards -x, the side with the horns, so the snail moves head first. The burst
    // below works on this very animator, which is why the loop is made first and kept.
    auto& creep = addLoopAnimator(snail, slide({-1.2f, 0, 0}, 6));
    speedBurstOnTap(snail, creep, TapSound::Squeak, 0.6f, {5, 1.3f, 0.4f, 1.5f, 2});
}

// The watering can tips over and sprinkles.
void addWateringCan(engine::SceneObject& page) {
    Figure can = addFigureRoot(page, "WateringCan", {-5.6f, 0, -3});
    addPart(can.body, "Can", PrimitiveType::Cylinder, Color::fromBytes(116, 185, 255), {0, 0.7f, 0},
            {1.2f, 1.4f, 1.2f});
    addPart(can.body, "Spout", PrimitiveType::Cylinder, Color::fromBytes(116, 185, 255), {0.9f, 1.1f, 0},
            {0.24f, 1.2f, 0.24f}, {0, 0, -50});
    addPart(can.body, "Handle", PrimitiveType::Box, Color::fromBytes(9, 132, 227), {-0.6f, 1.4f, 0},
            {0.2f, 0.8f, 0.24f});
    makeTappable(can, {2, 1.8f, 1.4f});
    soundOnTap(can, TapSound::Splash, 0.7f);
    // The drops hang on the root, not the body, so they don't tilt along with the can. They start
    // at x = 1.4, out by the spout.
    auto& drops = can.root.addComponent<SceneParticleEnableScript>();
    drops.particles = {&addSparkle(can.root, "Drops", {1.4f, 1.2f, 0}, Color::fromBytes(116, 185, 255), 20)};
    // Tips by 35 degrees towards the spout within 0.3 s, holds until 0.9 s and is upright again at
    // 1.2 s.
    Motion tip{1.2f,
               {{kBody,
                 engine::TrackProperty::LocalEulerAngles,
                 {{0, {}, {}}, {0.3f, {0, 0, -35}, {}}, {0.9f, {0, 0, -35}, {}}, {1.2f, {}, {}}}}}};
    // A quarter of 1.2 s is 0.3 s, the moment the can is fully tipped. If the tilt keys change,
    // this fraction has to follow.
    animateOnTap(can, still(), tip, {callAt(0.25f, drops, &SceneParticleEnableScript::EnableParticles)});
}

// The apple tree: a tap shakes it, and its apples drop and bounce back in a random order.
void addAppleTree(engine::SceneObject& page) {
    Figure tree = addFigureRoot(page, "AppleTree", {6.4f, 0, 1});
    // The trunk belongs to the root and the crown to the body, so swaying and shaking move the
    // leaves while the trunk stands still.
    addPart(tree.root, "Trunk", PrimitiveType::Cylinder, kBark, {0, 1.8f, 0}, {0.8f, 3.6f, 0.8f});
    addPart(tree.body, "Crown", PrimitiveType::Sphere, kLeaf, {0, 5.2f, 0}, {4.4f, 3.6f, 4});
    makeTappable(tree, {4.4f, 7.2f, 4});
    soundOnTap(tree, TapSound::Drum, 0.8f);
    animateOnTap(tree, sway(1.5f, 3), wiggle(6, 0.8f));
    // Each apple gets its own animator and this component sets them off, so one tap on the tree
    // reaches them all. The apples have no tap boxes of their own.
    auto& apples = tree.root.addComponent<SceneClickRandomizeDelayArray>();
    apples.time = 1.2f;
    const Vec3 spots[] = {{-1.4f, 4.4f, -1.8f}, {1, 5.6f, -1.8f}, {1.6f, 4, -1.6f}};
    for (int i = 0; i < 3; ++i) {
        // Hung on the tree's root, the apples keep their spots while the crown shakes. Negative z
        // puts them on the reader's side of the leaves.
        Figure apple = addFigureRoot(tree.root, "Apple" + std::to_string(i), spots[i]);
        addPart(apple.body, "Fruit", PrimitiveType::Sphere, Color::fromBytes(214, 48, 49), {},
                {0.6f, 0.6f, 0.6f});
        // Falls 1.2 units in 0.3 s, bounces up by 0.3, lands again at 0.6 s and is back in place
        // at 1 s. The first apple, hanging at 4.4, thus gets down to 3.2. Ending at zero lets the
        // next tap start from the same spot.
        Motion drop{1,
                    {{kBody,
                      engine::TrackProperty::LocalPosition,
                      {{0, {}, {}},
                       {0.3f, {0, -1.2f, 0}, {}},
                       {0.45f, {0, -0.9f, 0}, {}},
                       {0.6f, {0, -1.2f, 0}, {}},
                       {1, {}, {}}}}}};
        apples.Animators.emplace_back(&addClickAnimator(apple, still(), drop));
    }
}

// Felix digs; each tap makes a different garden noise.
void addFelix(engine::SceneObject& page) {
    Figure felix = addPerson(page, "Felix", kFelix, {-2, 0, 2});
    // Attached to the body, the spade moves with Felix. Its size is in page units and doesn't
    // follow his height: x = 1.1 fits the arm at 0.04 * 26 = 1.04, so a different height in his
    // look would need new numbers here.
    addPart(felix.body, "Spade", PrimitiveType::Box, Color::fromBytes(178, 190, 195), {1.1f, 1, -0.2f},
            {0.2f, 2, 0.4f}, {0, 0, 10});
    makePersonTappable(felix, kFelix);
    auto& noises = felix.root.addComponent<SceneSoundOnClickSequence>();
    // The list order is the order of the sounds in the sequence.
    noises.soundSequence = {&addSound(felix.root, TapSound::Drum), &addSound(felix.root, TapSound::Pop),
                            &addSound(felix.root, TapSound::Boing)};
    animateOnTap(felix, bob(0.08f, 1.2f), together(squash(0.15f, 0.5f), wiggle(10, 0.5f)));
}

}  // namespace

// No helper uses another's result, so they can be reordered freely. The order decides just how the
// objects are listed under the page.
void buildGarden(engine::SceneObject& pageScene) {
    addAppleTree(pageScene);
    addFelix(pageScene);
    addWateringCan(pageScene);
    addHoppingBunny(pageScene);
    addSnail(pageScene);
    addFlowers(pageScene);
    addBee(pageScene);
}

}  // namespace content::pages
