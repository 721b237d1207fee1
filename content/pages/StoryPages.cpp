// The pages whose own scripts bring them to life (added where those scripts are wired in): here
// they get their figures and props, standing ready.
#include "content/pages/Characters.h"
#include "content/pages/PageBuilders.h"
#include "engine/core/SceneObject.h"

namespace content::pages {

namespace {

// Leaves and wood are shared by the trees and by the branches of the bird and chameleon pages.
const Color kLeaf = Color::fromBytes(0, 184, 148);
const Color kBark = Color::fromBytes(139, 90, 43);
// Alpha 90 of 255 lets about two thirds of the page show through.
const Color kShadow = Color::fromBytes(0, 0, 0, 90);

// The position is the foot of the trunk. Size scales the parts and their offsets but not the
// position, so a tree of any size stays on the ground.
void addTree(engine::SceneObject& parent, const std::string& name, Vec3 position, float size = 1) {
    engine::SceneObject& tree = parent.createChild(name);
    tree.transform().setLocalPosition(position);
    // The trunk is 2.4 tall with its middle at 1.2, so it starts at 0; at size 0.8 that is 1.92
    // and 0.96. The crown begins at 2.1 and hides the trunk's top.
    addPart(tree, "Trunk", PrimitiveType::Cylinder, kBark, Vec3{0, 1.2f, 0} * size,
            Vec3{0.6f, 2.4f, 0.6f} * size);
    addPart(tree, "Crown", PrimitiveType::Sphere, kLeaf, Vec3{0, 3.4f, 0} * size,
            Vec3{2.8f, 2.6f, 2.8f} * size);
}

void addCloud(engine::SceneObject& parent, const std::string& name, Vec3 position) {
    engine::SceneObject& cloud = parent.createChild(name);
    cloud.transform().setLocalPosition(position);
    // Puffs 1.2 wide stand 0.8 apart, so neighbours overlap by 0.4 and read as one cloud 2.8 wide.
    // The middle one is raised by 0.24.
    for (int i = 0; i < 3; ++i)
        addPart(cloud, "Puff" + std::to_string(i), PrimitiveType::Sphere, Color::white(),
                {-0.8f + 0.8f * float(i), i == 1 ? 0.24f : 0, 0}, {1.2f, 0.9f, 0.8f});
}

// A soft dark spot on the page under something that floats or dances.
engine::SceneObject& addBlobShadow(engine::SceneObject& parent, const std::string& name, Vec3 position,
                                   float size) {
    engine::SceneObject& shadow =
        addPart(parent, name, PrimitiveType::Cylinder, kShadow, position, {size, 0.04f, size * 0.8f});
    // Unlit, so that scene lighting does not change the shadow's colour. The part must have a
    // Renderer, as the pointer is not checked.
    shadow.getComponent<engine::Renderer>()->sharedMaterial()->lit = false;
    return shadow;
}

}  // namespace

void buildWexleyBiopic(engine::SceneObject& pageScene) {
    Figure wexley = addPerson(pageScene, "Wexley", kWexley, {-2, 0, 1});
    // A child of the body, so it follows the body's movement. Its parts are placed from the
    // boomerang's own origin, which is the corner where the arms meet.
    engine::SceneObject& boomerang = wexley.body.createChild("Boomerang");
    boomerang.transform().setLocalPosition({1.1f, 2.2f, -0.4f});
    // Each arm is 0.8 long and its middle lies 0.24 out along both axes, so after the 45° turn its
    // inner end comes back to about the origin. The opposite signs on the second arm make the
    // right angle.
    addPart(boomerang, "ArmA", PrimitiveType::Box, Color::fromBytes(225, 112, 85), {0.24f, 0.24f, 0},
            {0.8f, 0.2f, 0.08f}, {0, 0, 45});
    addPart(boomerang, "ArmB", PrimitiveType::Box, Color::fromBytes(225, 112, 85), {0.24f, -0.24f, 0},
            {0.8f, 0.2f, 0.08f}, {0, 0, -45});
    addTree(pageScene, "Tree", {6, 0, 8});
    addCloud(pageScene, "Cloud", {-5, 6, 11});
    addCloud(pageScene, "CloudSmall", {3, 6.8f, 12});
}

void buildDroneField(engine::SceneObject& pageScene) {
    engine::SceneObject& pad = pageScene.createChild("LandingPad");
    addPart(pad, "Pad", PrimitiveType::Cylinder, Color::fromBytes(99, 110, 114), {0, 0.06f, 0},
            {4, 0.12f, 4});
    // The pad's top is at 0.12; the letter lies just above it so that the pad does not cover it.
    addPageText(pad, "Letter", "H", {0, 0.14f, 0}, 1.6f, Color::white());
    // Where the drone starts from, and returns to each time the page is shown.
    pageScene.createChild("StartLocation").transform().setLocalPosition({0, 2, 0});
    // Uses the same point as StartLocation, so the drone is already in place before anything moves
    // it. Change the two together.
    Figure drone = addFigureRoot(pageScene, "Drone", {0, 2, 0});
    addPart(drone.body, "Hull", PrimitiveType::Box, Color::fromBytes(9, 132, 227), {}, {1.6f, 0.5f, 1.6f});
    for (int i = 0; i < 4; ++i) {
        // The first two corners have negative x, and odd numbers have positive z: 0 is (-1.2,
        // -1.2), 1 is (-1.2, 1.2), 2 is (1.2, -1.2) and 3 is (1.2, 1.2).
        const Vec3 corner{i < 2 ? -1.2f : 1.2f, 0.2f, i % 2 ? 1.2f : -1.2f};
        addPart(drone.body, "Arm" + std::to_string(i), PrimitiveType::Box, Color::fromBytes(45, 52, 54),
                corner * 0.5f, {1.2f, 0.16f, 0.16f}, {0, i == 0 || i == 3 ? 45.f : -45.f, 0});
        addPart(drone.body, "Rotor" + std::to_string(i), PrimitiveType::Cylinder,
                Color::fromBytes(223, 230, 233), corner, {1, 0.08f, 1});
    }
    addLoopAnimator(drone, bob(0.2f, 1.5f));
    // Attached to the page and not to the drone, so the drone's movement does not lift it. At 0.16
    // and 0.04 thick it clears the pad's top at 0.12.
    addBlobShadow(pageScene, "DroneShadow", {0, 0.16f, 0}, 2.4f);
    const Color coneColor = Color::fromBytes(255, 159, 67);
    // The same corner pattern as the rotors, at x ±8 and z ±11, which keeps the cones inside the
    // 20 × 28 page.
    for (int i = 0; i < 4; ++i)
        addPart(pageScene, "Cone" + std::to_string(i), PrimitiveType::Cylinder, coneColor,
                {i < 2 ? -8.f : 8.f, 0.4f, i % 2 ? 11.f : -11.f}, {0.6f, 0.8f, 0.6f});
    addTree(pageScene, "TreeLeft", {-7.6f, 0, 2}, 0.8f);
    addTree(pageScene, "TreeRight", {7.6f, 0, -2}, 0.9f);
}

void buildCactusParty(engine::SceneObject& pageScene) {
    // One colour for each balloon; the loop below indexes this by balloon number, so a fourth
    // balloon needs a fourth entry.
    const Color balloonColors[] = {Color::fromBytes(255, 118, 117), Color::fromBytes(116, 185, 255),
                                   Color::fromBytes(253, 203, 110)};
    engine::SceneObject& balloons = pageScene.createChild("Balloons");
    for (int i = 0; i < 3; ++i) {
        // The point on the page below the balloon: x is -6, 0, 6 and z is 7, 5, 7. Balloon and
        // shadow are both placed from it, so they stay lined up.
        const Vec3 spot{-6 + 6 * float(i), 0, 7 - 2 * float(i % 2)};
        Figure balloon = addFigureRoot(balloons, "Balloon" + std::to_string(i), spot + Vec3{0, 4.4f, 0});
        addPart(balloon.body, "Skin", PrimitiveType::Sphere, balloonColors[i], {}, {1.6f, 2, 1.6f});
        // The string runs from 0.8 to 3.2 below the balloon's middle. The skin reaches down to 1,
        // so the top of the string is hidden inside it.
        addPart(balloon.body, "String", PrimitiveType::Cylinder, Color::white(), {0, -2, 0},
                {0.06f, 2.4f, 0.06f});
        // A sibling of the balloon, so it stays on the page when the balloon moves.
        addBlobShadow(balloons, "BlobShadow" + std::to_string(i), spot + Vec3{0, 0.04f, 0}, 1.4f);
    }
    Figure cactus = addFigureRoot(pageScene, "Cactus", {0, 0, -3});
    const Color green = Color::fromBytes(46, 204, 113);
    addPart(cactus.body, "Pot", PrimitiveType::Cylinder, Color::fromBytes(225, 112, 85), {0, 0.5f, 0},
            {1.6f, 1, 1.6f});
    // The stem starts at 0.8, inside the pot whose top is at 1, so no gap shows. It ends at 4,
    // where the flower sits.
    addPart(cactus.body, "Stem", PrimitiveType::Capsule, green, {0, 2.4f, 0}, {1, 3.2f, 1});
    // The arms lean outwards by opposite turns of 30° and are set at different heights, 2.6 and 3.
    addPart(cactus.body, "ArmLeft", PrimitiveType::Capsule, green, {-0.8f, 2.6f, 0}, {0.5f, 1.2f, 0.5f},
            {0, 0, 30});
    addPart(cactus.body, "ArmRight", PrimitiveType::Capsule, green, {0.8f, 3, 0}, {0.5f, 1.2f, 0.5f},
            {0, 0, -30});
    addPart(cactus.body, "Flower", PrimitiveType::Sphere, Color::fromBytes(253, 121, 168), {0, 4.1f, 0},
            {0.5f, 0.3f, 0.5f});
    // The eyes sit at about the stem's surface (radius 0.5) on the negative z side, half sunk into
    // it. That side is the face.
    addPart(cactus.body, "EyeLeft", PrimitiveType::Sphere, Color::black(), {-0.2f, 3, -0.48f},
            {0.16f, 0.16f, 0.16f});
    addPart(cactus.body, "EyeRight", PrimitiveType::Sphere, Color::black(), {0.2f, 3, -0.48f},
            {0.16f, 0.16f, 0.16f});
    addBlobShadow(pageScene, "CactusShadow", {0, 0.04f, -3}, 2);
}

void buildShuttleCatch(engine::SceneObject& pageScene) {
    Figure shuttle = addFigureRoot(pageScene, "Shuttle", {0, 4, 4});
    // The turn about z lays the capsule along x, from -1.8 to 1.8. The window at 1.4 marks the
    // nose and the flame at -2 overlaps the tail.
    addPart(shuttle.body, "Hull", PrimitiveType::Capsule, Color::white(), {}, {1, 3.6f, 1}, {0, 0, 90});
    addPart(shuttle.body, "Wings", PrimitiveType::Box, Color::fromBytes(99, 110, 114), {-0.4f, 0, 0},
            {1.6f, 0.12f, 2.4f});
    addPart(shuttle.body, "Window", PrimitiveType::Sphere, Color::fromBytes(116, 185, 255), {1.4f, 0.24f, 0},
            {0.5f, 0.3f, 0.6f});
    addPart(shuttle.body, "Flame", PrimitiveType::Sphere, Color::fromBytes(255, 159, 67), {-2, 0, 0},
            {0.6f, 0.4f, 0.4f});
    engine::SceneObject& emitter = pageScene.createChild("Emitter");
    emitter.transform().setLocalPosition({0, 6.4f, 9});
    addPart(emitter, "Tube", PrimitiveType::Cylinder, Color::fromBytes(162, 155, 254), {},
            {1.2f, 1.6f, 1.2f});
    // The tube is 1.6 tall about the emitter's origin, so -0.8 is its lower end: the opening faces
    // down.
    addPart(emitter, "Mouth", PrimitiveType::Cylinder, Color::fromBytes(45, 52, 54), {0, -0.8f, 0},
            {1, 0.08f, 1});
    // The basket's parts are placed from this object, so moving it moves the whole basket.
    engine::SceneObject& catchZone = pageScene.createChild("CatchZone");
    catchZone.transform().setLocalPosition({0, 0, -6});
    addPart(catchZone, "Basket", PrimitiveType::Cylinder, Color::fromBytes(205, 133, 63), {0, 0.6f, 0},
            {4.4f, 1.2f, 2.4f});
    // The basket is a solid cylinder with its top at 1.2. This thin dark disc rests on it, 0.4
    // smaller across and deep, leaving a rim that makes the basket look hollow.
    addPart(catchZone, "Inside", PrimitiveType::Cylinder, Color::fromBytes(139, 90, 43), {0, 1.22f, 0},
            {4, 0.04f, 2});
    addCloud(pageScene, "Cloud", {-6, 5.6f, 8});
    addCloud(pageScene, "CloudRight", {6.4f, 4.8f, 2});
}

void buildPaperBird(engine::SceneObject& pageScene) {
    engine::SceneObject& branch = pageScene.createChild("Branch");
    branch.transform().setLocalPosition({0, 2, 2});
    // Laid along x by the turn. With a radius of 0.2 its top is at 2 + 0.2 = 2.2, the height at
    // which the bird is placed; raise both together.
    addPart(branch, "Wood", PrimitiveType::Cylinder, kBark, {}, {0.4f, 12, 0.4f}, {0, 0, 90});
    addPart(branch, "Leaf", PrimitiveType::Sphere, kLeaf, {4.4f, 0.3f, 0}, {1, 0.2f, 0.6f});
    Figure bird = addFigureRoot(pageScene, "CardBird", {0, 2.2f, 2});
    const Color paper = Color::fromBytes(116, 185, 255);
    addPart(bird.body, "Body", PrimitiveType::Box, paper, {0, 0.6f, 0}, {1.4f, 0.7f, 0.6f}, {0, 0, 10});
    // The wings mirror each other: the z offset and the tilt change sign together. Flipping just
    // one of them would break the symmetry.
    addPart(bird.body, "WingLeft", PrimitiveType::Box, Color::fromBytes(9, 132, 227), {0, 1, 0.6f},
            {1, 0.08f, 1.2f}, {20, 0, 0});
    addPart(bird.body, "WingRight", PrimitiveType::Box, Color::fromBytes(9, 132, 227), {0, 1, -0.6f},
            {1, 0.08f, 1.2f}, {-20, 0, 0});
    addPart(bird.body, "Beak", PrimitiveType::Box, Color::fromBytes(253, 203, 110), {0.9f, 0.8f, 0},
            {0.4f, 0.16f, 0.16f}, {0, 0, -10});
    // The body's side is at z = -0.3, so the eye at -0.32 stands out of it, on that side only.
    addPart(bird.body, "Eye", PrimitiveType::Sphere, Color::black(), {0.6f, 0.9f, -0.32f},
            {0.12f, 0.12f, 0.12f});
    addCloud(pageScene, "Cloud", {6, 6.4f, 10});
}

void buildChameleon(engine::SceneObject& pageScene) {
    engine::SceneObject& branch = pageScene.createChild("Branch");
    branch.transform().setLocalPosition({0, 1.6f, 0});
    addPart(branch, "Wood", PrimitiveType::Cylinder, kBark, {}, {0.5f, 14, 0.5f}, {0, 0, 90});
    // The branch's top is at 1.6 + 0.25 = 1.85, slightly above this root, so the figure's height
    // depends on the branch.
    Figure chameleon = addFigureRoot(pageScene, "Chameleon", {0, 1.8f, 0});
    const Color skin = Color::fromBytes(46, 204, 113);
    addPart(chameleon.body, "Body", PrimitiveType::Capsule, skin, {0, 0.6f, 0}, {1, 2.4f, 0.9f}, {0, 0, 90});
    addPart(chameleon.body, "Head", PrimitiveType::Sphere, skin, {1.4f, 0.8f, 0}, {0.9f, 0.8f, 0.8f});
    addPart(chameleon.body, "Crest", PrimitiveType::Box, skin, {1.2f, 1.24f, 0}, {0.6f, 0.24f, 0.2f},
            {0, 0, 20});
    addPart(chameleon.body, "Eye", PrimitiveType::Sphere, Color::white(), {1.6f, 0.96f, -0.36f},
            {0.32f, 0.32f, 0.24f});
    // The eye's front is at z = -0.36 - 0.12 = -0.48. The pupil is centred there, so half of it
    // shows; further back it would vanish into the white.
    addPart(chameleon.body, "Pupil", PrimitiveType::Sphere, Color::black(), {1.64f, 0.96f, -0.48f},
            {0.14f, 0.14f, 0.1f});
    // Each ball is further back, lower and smaller: from 0.56 at x = -1.4 to 0.32 at x = -2.3. The
    // size reaches 0 at i = 7, which limits a longer tail.
    for (int i = 0; i < 4; ++i)
        addPart(chameleon.body, "Tail" + std::to_string(i), PrimitiveType::Sphere, skin,
                {-1.4f - 0.3f * float(i), 0.5f - 0.2f * float(i), 0},
                Vec3::one() * (0.56f - 0.08f * float(i)));
    // The legs reach from 0.2 below the root to 0.4 above it, so they overlap the front of the
    // branch.
    for (int i = 0; i < 2; ++i)
        addPart(chameleon.body, "Leg" + std::to_string(i), PrimitiveType::Capsule, skin,
                {i ? 0.6f : -0.6f, 0.1f, -0.3f}, {0.24f, 0.6f, 0.24f});
    // Belongs to the page, not to the chameleon, so the two can move separately.
    addPart(pageScene, "Fly", PrimitiveType::Sphere, Color::fromBytes(45, 52, 54), {5, 3, -1},
            {0.24f, 0.2f, 0.24f});
}

}  // namespace content::pages
