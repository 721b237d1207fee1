// The pages whose own scripts bring them to life (added where those scripts are wired in): here
// they get their figures and props, standing ready.
#include "content/pages/Characters.h"
#include "content/pages/PageBuilders.h"
#include "engine/core/SceneObject.h"

namespace content::pages {

namespace {

const Color kLeaf = Color::fromBytes(0, 184, 148);
const Color kBark = Color::fromBytes(139, 90, 43);
const Color kShadow = Color::fromBytes(0, 0, 0, 90);

void addTree(engine::SceneObject& parent, const std::string& name, Vec3 position, float size = 1) {
    engine::SceneObject& tree = parent.createChild(name);
    tree.transform().setLocalPosition(position);
    addPart(tree, "Trunk", PrimitiveType::Cylinder, kBark, Vec3{0, 0.06f, 0} * size, Vec3{0.03f, 0.12f, 0.03f} * size);
    addPart(tree, "Crown", PrimitiveType::Sphere, kLeaf, Vec3{0, 0.17f, 0} * size, Vec3{0.14f, 0.13f, 0.14f} * size);
}

void addCloud(engine::SceneObject& parent, const std::string& name, Vec3 position) {
    engine::SceneObject& cloud = parent.createChild(name);
    cloud.transform().setLocalPosition(position);
    for (int i = 0; i < 3; ++i)
        addPart(cloud, "Puff" + std::to_string(i), PrimitiveType::Sphere, Color::white(),
                {-0.04f + 0.04f * float(i), i == 1 ? 0.012f : 0, 0}, {0.06f, 0.045f, 0.04f});
}

// A soft dark spot on the page under something that floats or dances.
engine::SceneObject& addBlobShadow(engine::SceneObject& parent, const std::string& name, Vec3 position, float size) {
    engine::SceneObject& shadow =
        addPart(parent, name, PrimitiveType::Cylinder, kShadow, position, {size, 0.002f, size * 0.8f});
    shadow.getComponent<engine::Renderer>()->sharedMaterial()->lit = false;
    return shadow;
}

engine::SceneObject& addBottle(engine::SceneObject& parent, const std::string& name, Vec3 position, Color sauce,
                               Color cap) {
    engine::SceneObject& bottle = parent.createChild(name);
    bottle.transform().setLocalPosition(position);
    addPart(bottle, "Bottle", PrimitiveType::Cylinder, sauce, {0, 0.06f, 0}, {0.05f, 0.12f, 0.05f});
    addPart(bottle, "Cap", PrimitiveType::Cylinder, cap, {0, 0.13f, 0}, {0.025f, 0.02f, 0.025f});
    addPart(bottle, "Nozzle", PrimitiveType::Cylinder, cap, {0, 0.15f, 0}, {0.008f, 0.02f, 0.008f});
    return bottle;
}

}  // namespace

void buildWexleyBiopic(engine::SceneObject& pageScene) {
    Figure wexley = addPerson(pageScene, "Wexley", kWexley, {-0.1f, 0, 0.05f});
    engine::SceneObject& boomerang = wexley.body.createChild("Boomerang");
    boomerang.transform().setLocalPosition({0.055f, 0.11f, -0.02f});
    addPart(boomerang, "ArmA", PrimitiveType::Box, Color::fromBytes(225, 112, 85), {0.012f, 0.012f, 0},
            {0.04f, 0.01f, 0.004f}, {0, 0, 45});
    addPart(boomerang, "ArmB", PrimitiveType::Box, Color::fromBytes(225, 112, 85), {0.012f, -0.012f, 0},
            {0.04f, 0.01f, 0.004f}, {0, 0, -45});
    addTree(pageScene, "Tree", {0.3f, 0, 0.4f});
    addCloud(pageScene, "Cloud", {-0.25f, 0.3f, 0.55f});
    addCloud(pageScene, "CloudSmall", {0.15f, 0.34f, 0.6f});
}

void buildDroneField(engine::SceneObject& pageScene) {
    engine::SceneObject& pad = pageScene.createChild("LandingPad");
    addPart(pad, "Pad", PrimitiveType::Cylinder, Color::fromBytes(99, 110, 114), {0, 0.003f, 0}, {0.2f, 0.006f, 0.2f});
    addPageText(pad, "Letter", "H", {0, 0.007f, 0}, 0.08f, Color::white());
    // Where the drone starts from, and returns to each time the page is shown.
    pageScene.createChild("StartLocation").transform().setLocalPosition({0, 0.1f, 0});
    Figure drone = addFigureRoot(pageScene, "Drone", {0, 0.1f, 0});
    addPart(drone.body, "Hull", PrimitiveType::Box, Color::fromBytes(9, 132, 227), {}, {0.08f, 0.025f, 0.08f});
    for (int i = 0; i < 4; ++i) {
        const Vec3 corner{i < 2 ? -0.06f : 0.06f, 0.01f, i % 2 ? 0.06f : -0.06f};
        addPart(drone.body, "Arm" + std::to_string(i), PrimitiveType::Box, Color::fromBytes(45, 52, 54), corner * 0.5f,
                {0.06f, 0.008f, 0.008f}, {0, i == 0 || i == 3 ? 45.f : -45.f, 0});
        addPart(drone.body, "Rotor" + std::to_string(i), PrimitiveType::Cylinder, Color::fromBytes(223, 230, 233),
                corner, {0.05f, 0.004f, 0.05f});
    }
    addLoopAnimator(drone, bob(0.01f, 1.5f));
    addBlobShadow(pageScene, "DroneShadow", {0, 0.008f, 0}, 0.12f);
    const Color coneColor = Color::fromBytes(255, 159, 67);
    for (int i = 0; i < 4; ++i)
        addPart(pageScene, "Cone" + std::to_string(i), PrimitiveType::Cylinder, coneColor,
                {i < 2 ? -0.4f : 0.4f, 0.02f, i % 2 ? 0.55f : -0.55f}, {0.03f, 0.04f, 0.03f});
    addTree(pageScene, "TreeLeft", {-0.38f, 0, 0.1f}, 0.8f);
    addTree(pageScene, "TreeRight", {0.38f, 0, -0.1f}, 0.9f);
}

void buildCactusParty(engine::SceneObject& pageScene) {
    const Color balloonColors[] = {Color::fromBytes(255, 118, 117), Color::fromBytes(116, 185, 255),
                                   Color::fromBytes(253, 203, 110)};
    engine::SceneObject& balloons = pageScene.createChild("Balloons");
    for (int i = 0; i < 3; ++i) {
        const Vec3 spot{-0.3f + 0.3f * float(i), 0, 0.35f - 0.1f * float(i % 2)};
        Figure balloon = addFigureRoot(balloons, "Balloon" + std::to_string(i), spot + Vec3{0, 0.22f, 0});
        addPart(balloon.body, "Skin", PrimitiveType::Sphere, balloonColors[i], {}, {0.08f, 0.1f, 0.08f});
        addPart(balloon.body, "String", PrimitiveType::Cylinder, Color::white(), {0, -0.1f, 0},
                {0.003f, 0.12f, 0.003f});
        addBlobShadow(balloons, "BlobShadow" + std::to_string(i), spot + Vec3{0, 0.002f, 0}, 0.07f);
    }
    Figure cactus = addFigureRoot(pageScene, "Cactus", {0, 0, -0.15f});
    const Color green = Color::fromBytes(46, 204, 113);
    addPart(cactus.body, "Pot", PrimitiveType::Cylinder, Color::fromBytes(225, 112, 85), {0, 0.025f, 0},
            {0.08f, 0.05f, 0.08f});
    addPart(cactus.body, "Stem", PrimitiveType::Capsule, green, {0, 0.12f, 0}, {0.05f, 0.16f, 0.05f});
    addPart(cactus.body, "ArmLeft", PrimitiveType::Capsule, green, {-0.04f, 0.13f, 0}, {0.025f, 0.06f, 0.025f},
            {0, 0, 30});
    addPart(cactus.body, "ArmRight", PrimitiveType::Capsule, green, {0.04f, 0.15f, 0}, {0.025f, 0.06f, 0.025f},
            {0, 0, -30});
    addPart(cactus.body, "Flower", PrimitiveType::Sphere, Color::fromBytes(253, 121, 168), {0, 0.205f, 0},
            {0.025f, 0.015f, 0.025f});
    addPart(cactus.body, "EyeLeft", PrimitiveType::Sphere, Color::black(), {-0.01f, 0.15f, -0.024f},
            {0.008f, 0.008f, 0.008f});
    addPart(cactus.body, "EyeRight", PrimitiveType::Sphere, Color::black(), {0.01f, 0.15f, -0.024f},
            {0.008f, 0.008f, 0.008f});
    addBlobShadow(pageScene, "CactusShadow", {0, 0.002f, -0.15f}, 0.1f);
}

void buildPicnicSplats(engine::SceneObject& pageScene) {
    addPart(pageScene, "Blanket", PrimitiveType::Box, Color::fromBytes(255, 118, 117), {0, 0.002f, 0},
            {0.8f, 0.004f, 0.9f});
    for (int i = 0; i < 4; ++i)
        addPart(pageScene, "Check" + std::to_string(i), PrimitiveType::Box, Color::white(),
                {-0.3f + 0.2f * float(i), 0.005f, 0}, {0.08f, 0.002f, 0.9f});
    addBottle(pageScene, "Ketchup", {-0.2f, 0.006f, 0.2f}, Color::fromBytes(214, 48, 49), Color::white());
    addBottle(pageScene, "Mustard", {0.2f, 0.006f, 0.2f}, Color::fromBytes(253, 203, 110), Color::fromBytes(214, 48, 49));
    engine::SceneObject& plate = pageScene.createChild("HotDogPlate");
    plate.transform().setLocalPosition({0, 0.006f, -0.2f});
    addPart(plate, "Plate", PrimitiveType::Cylinder, Color::white(), {0, 0.004f, 0}, {0.2f, 0.008f, 0.2f});
    addPart(plate, "Bun", PrimitiveType::Capsule, Color::fromBytes(225, 177, 44), {0, 0.02f, 0}, {0.04f, 0.14f, 0.04f},
            {0, 0, 90});
    addPart(plate, "Sausage", PrimitiveType::Capsule, Color::fromBytes(192, 57, 43), {0, 0.035f, 0},
            {0.022f, 0.16f, 0.022f}, {0, 0, 90});
}

void buildShuttleCatch(engine::SceneObject& pageScene) {
    Figure shuttle = addFigureRoot(pageScene, "Shuttle", {0, 0.2f, 0.2f});
    addPart(shuttle.body, "Hull", PrimitiveType::Capsule, Color::white(), {}, {0.05f, 0.18f, 0.05f}, {0, 0, 90});
    addPart(shuttle.body, "Wings", PrimitiveType::Box, Color::fromBytes(99, 110, 114), {-0.02f, 0, 0},
            {0.08f, 0.006f, 0.12f});
    addPart(shuttle.body, "Window", PrimitiveType::Sphere, Color::fromBytes(116, 185, 255), {0.07f, 0.012f, 0},
            {0.025f, 0.015f, 0.03f});
    addPart(shuttle.body, "Flame", PrimitiveType::Sphere, Color::fromBytes(255, 159, 67), {-0.1f, 0, 0},
            {0.03f, 0.02f, 0.02f});
    engine::SceneObject& emitter = pageScene.createChild("Emitter");
    emitter.transform().setLocalPosition({0, 0.32f, 0.45f});
    addPart(emitter, "Tube", PrimitiveType::Cylinder, Color::fromBytes(162, 155, 254), {}, {0.06f, 0.08f, 0.06f});
    addPart(emitter, "Mouth", PrimitiveType::Cylinder, Color::fromBytes(45, 52, 54), {0, -0.04f, 0},
            {0.05f, 0.004f, 0.05f});
    engine::SceneObject& catchZone = pageScene.createChild("CatchZone");
    catchZone.transform().setLocalPosition({0, 0, -0.3f});
    addPart(catchZone, "Basket", PrimitiveType::Cylinder, Color::fromBytes(205, 133, 63), {0, 0.03f, 0},
            {0.22f, 0.06f, 0.12f});
    addPart(catchZone, "Inside", PrimitiveType::Cylinder, Color::fromBytes(139, 90, 43), {0, 0.061f, 0},
            {0.2f, 0.002f, 0.1f});
    addCloud(pageScene, "Cloud", {-0.3f, 0.28f, 0.4f});
    addCloud(pageScene, "CloudRight", {0.32f, 0.24f, 0.1f});
}

void buildPaperBird(engine::SceneObject& pageScene) {
    engine::SceneObject& branch = pageScene.createChild("Branch");
    branch.transform().setLocalPosition({0, 0.1f, 0.1f});
    addPart(branch, "Wood", PrimitiveType::Cylinder, kBark, {}, {0.02f, 0.6f, 0.02f}, {0, 0, 90});
    addPart(branch, "Leaf", PrimitiveType::Sphere, kLeaf, {0.22f, 0.015f, 0}, {0.05f, 0.01f, 0.03f});
    Figure bird = addFigureRoot(pageScene, "CardBird", {0, 0.11f, 0.1f});
    const Color paper = Color::fromBytes(116, 185, 255);
    addPart(bird.body, "Body", PrimitiveType::Box, paper, {0, 0.03f, 0}, {0.07f, 0.035f, 0.03f}, {0, 0, 10});
    addPart(bird.body, "WingLeft", PrimitiveType::Box, Color::fromBytes(9, 132, 227), {0, 0.05f, 0.03f},
            {0.05f, 0.004f, 0.06f}, {20, 0, 0});
    addPart(bird.body, "WingRight", PrimitiveType::Box, Color::fromBytes(9, 132, 227), {0, 0.05f, -0.03f},
            {0.05f, 0.004f, 0.06f}, {-20, 0, 0});
    addPart(bird.body, "Beak", PrimitiveType::Box, Color::fromBytes(253, 203, 110), {0.045f, 0.04f, 0},
            {0.02f, 0.008f, 0.008f}, {0, 0, -10});
    addPart(bird.body, "Eye", PrimitiveType::Sphere, Color::black(), {0.03f, 0.045f, -0.016f}, {0.006f, 0.006f, 0.006f});
    addCloud(pageScene, "Cloud", {0.3f, 0.32f, 0.5f});
}

void buildChameleon(engine::SceneObject& pageScene) {
    engine::SceneObject& branch = pageScene.createChild("Branch");
    branch.transform().setLocalPosition({0, 0.08f, 0});
    addPart(branch, "Wood", PrimitiveType::Cylinder, kBark, {}, {0.025f, 0.7f, 0.025f}, {0, 0, 90});
    Figure chameleon = addFigureRoot(pageScene, "Chameleon", {0, 0.09f, 0});
    const Color skin = Color::fromBytes(46, 204, 113);
    addPart(chameleon.body, "Body", PrimitiveType::Capsule, skin, {0, 0.03f, 0}, {0.05f, 0.12f, 0.045f}, {0, 0, 90});
    addPart(chameleon.body, "Head", PrimitiveType::Sphere, skin, {0.07f, 0.04f, 0}, {0.045f, 0.04f, 0.04f});
    addPart(chameleon.body, "Crest", PrimitiveType::Box, skin, {0.06f, 0.062f, 0}, {0.03f, 0.012f, 0.01f},
            {0, 0, 20});
    addPart(chameleon.body, "Eye", PrimitiveType::Sphere, Color::white(), {0.08f, 0.048f, -0.018f},
            {0.016f, 0.016f, 0.012f});
    addPart(chameleon.body, "Pupil", PrimitiveType::Sphere, Color::black(), {0.082f, 0.048f, -0.024f},
            {0.007f, 0.007f, 0.005f});
    for (int i = 0; i < 4; ++i)
        addPart(chameleon.body, "Tail" + std::to_string(i), PrimitiveType::Sphere, skin,
                {-0.07f - 0.015f * float(i), 0.025f - 0.01f * float(i), 0}, Vec3::one() * (0.028f - 0.004f * float(i)));
    for (int i = 0; i < 2; ++i)
        addPart(chameleon.body, "Leg" + std::to_string(i), PrimitiveType::Capsule, skin,
                {i ? 0.03f : -0.03f, 0.005f, -0.015f}, {0.012f, 0.03f, 0.012f});
    addPart(pageScene, "Fly", PrimitiveType::Sphere, Color::fromBytes(45, 52, 54), {0.25f, 0.15f, -0.05f},
            {0.012f, 0.01f, 0.012f});
}

}  // namespace content::pages
