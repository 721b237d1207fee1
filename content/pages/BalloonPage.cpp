// Page 19: balloons keep coming over the page and bob at a hover height; a tap bats one away with
// a squeak, the cactus at the back bursts those that drift into it, and a tap on the cactus makes
// it dance. Every balloon casts a soft shadow that fades as it rises.
#include "content/pages/PageBuilders.h"
#include "content/pages/SceneryKit.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Tags.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "page/BalloonController.h"
#include "page/BalloonSpawner.h"
#include "page/BlobMechanics.h"
#include "page/CactusDancingBehavior.h"
#include "page/DestroyAfter.h"

namespace content::pages {

namespace {

using engine::SceneObject;

// The page's scale: balloons hover about a quarter of the page's width above it, and taps reach
// from the phone's height.
constexpr float kHoverHeight = 4.5f;
constexpr float kBobArea = 0.6f;
constexpr float kTapReach = 80;
// Lies between the two half sizes of the skin, which is scaled 2 by 2.4 by 2: half its width is 1
// and half its height 1.2, so one sphere fits the slightly long balloon closely.
constexpr float kBalloonRadius = 1.1f;
// Far enough down the page that, dancing, it stays clear of the printed title.
const Vec3 kCactusAt{3, 0, 0.5f};
// Scales the whole figure, whose parts are placed in larger units of their own. The flower at 7.5,
// for example, ends up about 4.1 above the page, just under the hover height of 4.5.
constexpr float kCactusSize = 0.55f;

// Looks the camera up by object name, so renaming that object cuts the link. The result is null
// when no object of that name exists, and it is handed on to the spawner and the cactus without a
// check here.
engine::Camera* sceneCamera(const SceneObject& pageScene) {
    const SceneObject* camera = pageScene.engine().find("ARCamera");
    return camera ? camera->getComponent<engine::Camera>() : nullptr;
}

// One burst of confetti as a prefab: a name and a function that furnishes the new root. A particle
// system here has a single start colour, so four of them, one per colour, go off together.
engine::Prefab confettiTemplate() {
    return {"Confetti", [](SceneObject& root) {
                const Color colors[] = {Color::fromBytes(253, 203, 110), Color::fromBytes(253, 121, 168),
                                        Color::fromBytes(116, 185, 255), Color::fromBytes(85, 239, 196)};
                for (int i = 0; i < 4; ++i) {
                    auto& dots =
                        root.createChild("Dots" + std::to_string(i)).addComponent<engine::ParticleSystem>();
                    dots.duration = 0.5f;
                    dots.loop = false;
                    dots.startLifetime = 0.9f;
                    dots.startSpeed = 7;
                    dots.startSize = 0.6f;
                    dots.startColor = colors[i];
                    dots.gravityModifier = 0.8f;
                    // With no steady rate, the dots come from the single burst at time 0. Its 14
                    // dots equal maxParticles, so raising the burst means raising that limit too;
                    // the four systems give 56 dots in all.
                    dots.rateOverTime = 0;
                    dots.bursts = {{0, 14}};
                    dots.shapeRadius = 0.6f;
                    dots.maxParticles = 14;
                }
                // The pop starts with the object itself, so whoever creates the confetti has no
                // sound to play.
                addSound(root, TapSound::Pop, 0.9f).playOnAwake = true;
                root.addComponent<DestroyAfter>();
            }};
}

engine::Prefab balloonTemplate() {
    return {"Balloon", [](SceneObject& root) {
                root.setLayer(engine::Layers::Balloons);
                auto& body = root.addComponent<engine::Rigidbody>();
                // Without gravity nothing pulls the balloon down, so its height is left to the
                // controller and its floatHeight. The drag below matters for the same reason:
                // without it a batted balloon would keep its speed until it hit something.
                body.setUseGravity(false);
                body.setMass(0.2f);
                body.setDrag(1.2f);
                body.setAngularDrag(2);
                root.addComponent<engine::SphereCollider>().setRadius(kBalloonRadius);
                auto& squeak = root.addComponent<engine::AudioSource>();
                // The source gets no clip here. The controller receives the three sounds to choose
                // from in boopSounds, so there is nothing to play on waking.
                squeak.playOnAwake = false;
                playThroughSoundEffects(squeak);
                addPart(root, "Skin", PrimitiveType::Sphere, Color::white(), {}, {2, 2.4f, 2});
                addPart(root, "Knot", PrimitiveType::Sphere, Color::fromBytes(255, 255, 255, 200),
                        {0, -1.25f, 0}, {0.3f, 0.3f, 0.3f});
                // The string is 2.2 long around -2.4, so its upper end at -1.3 lies inside the
                // knot, which reaches from -1.1 to -1.4. Moving one of them without the other
                // would open a gap.
                addPart(root, "String", PrimitiveType::Cylinder, Color::white(), {0, -2.4f, 0},
                        {0.05f, 2.2f, 0.05f});
                auto& balloon = root.addComponent<BalloonController>();
                balloon.floatHeight = kHoverHeight;
                balloon.bobArea = kBobArea;
                balloon.touchForce = 1;
                balloon.tapRayLength = kTapReach;
                balloon.confettiPrefab = confettiTemplate();
                engine::Engine& engine = root.engine();
                balloon.boopSounds = {tapSound(engine, TapSound::Squeak), tapSound(engine, TapSound::Boing),
                                      tapSound(engine, TapSound::Pop)};
            }};
}

// The shadow is a particle system that holds exactly one flat particle, emitted at the start and
// never replaced. BlobMechanics gets the material and the limits for size, height and opacity to
// work with.
engine::Prefab shadowTemplate() {
    return {"BlobShadow", [](SceneObject& root) {
                auto& blot = root.addComponent<engine::ParticleSystem>();
                blot.duration = 1;
                blot.loop = false;
                // A million seconds is more than eleven days, so the single particle outlasts any
                // visit to the page. It has to, because the system does not loop and would emit no
                // second one.
                blot.startLifetime = 1e6f;
                blot.startSpeed = 0;
                blot.startSize = 3;
                blot.rateOverTime = 0;
                blot.bursts = {{0, 1}};
                blot.maxParticles = 1;
                // In local space the particle goes along when the shadow object moves; in world
                // space it would stay where it was emitted.
                blot.simulationSpace = engine::ParticleSystem::SimulationSpace::Local;
                auto& renderer = root.addComponent<engine::ParticleSystemRenderer>();
                // Each shadow makes a material of its own, and the renderer and BlobMechanics
                // share that one. With one material for all shadows, fading the shadow of a high
                // balloon would fade the others as well.
                auto shadow = std::make_shared<engine::Material>("BlobShadow", Color::fromBytes(20, 30, 40));
                shadow->lit = false;
                shadow->setColor(engine::Material::kTintColor, Color::white());
                renderer.setSharedMaterial(shadow);
                auto& blob = root.addComponent<BlobMechanics>();
                blob.shadowMaterial = shadow;
                blob.minScale = Vec3::one() * 1.5f;
                blob.minHeight = 0;
                // Twice the hover height, so 9: a hovering balloon is in the middle of the range,
                // and one batted upwards still has room before the shadow reaches its faintest, 90
                // against 230 at the ground.
                blob.maxHeight = kHoverHeight * 2;
                blob.groundAlphaValue = 230;
                blob.maxHeightAlphaValue = 90;
            }};
}

// The cactus's three idles and three dances: a dance plays once, then the idle whose flag is set.
engine::Animator& addDancingAnimator(Figure cactus) {
    engine::AnimatorController controller;
    controller.name = "CactusController";
    // Each of these names serves both as a state and as the parameter that leads to it, which is
    // why the loops below can use one string for both.
    const char* idles[] = {"Idle0", "Idle1", "Idle2"};
    const char* actions[] = {"Action0", "Action1", "Action2"};
    const Motion idleMotions[] = {sway(4, 2.4f), bob(0.3f, 1.6f), wiggle(6, 2)};
    const Motion danceMotions[] = {together(hop(2, 0.9f), turn(0.9f, 1)),
                                   together(sway(25, 1.2f), squash(0.2f, 0.6f)),
                                   together(turn(1.2f, 2), bob(1, 0.6f))};
    for (const char* idle : idles)
        controller.parameters.push_back({idle, engine::AnimatorParameterType::Bool});
    for (const char* action : actions) controller.parameters.push_back({action});
    // No transition joins two idles directly. A changed idle flag therefore shows only after the
    // next dance has ended.
    for (int i = 0; i < 3; ++i)
        controller.states.push_back({.name = idles[i],
                                     .length = idleMotions[i].length,
                                     .loop = true,
                                     .tracks = idleMotions[i].tracks});
    for (int i = 0; i < 3; ++i) {
        controller.states.push_back(
            {.name = actions[i], .length = danceMotions[i].length, .tracks = danceMotions[i].tracks});
        // An empty `from` means any state, so a dance can cut into an idle or into another dance.
        // canTransitionToSelf lets the same dance start over while it is still playing.
        controller.transitions.push_back({.from = "",
                                          .to = actions[i],
                                          .conditions = {{engine::AnimatorConditionMode::If, actions[i], 0}},
                                          .canTransitionToSelf = true});
        // Every dance gets a way back to each idle, nine transitions in all. Exit time 1 holds
        // them back until the dance has played through, and the flag then picks the idle; with no
        // flag set, none of them applies and the dance state is not left.
        for (const char* idle : idles)
            controller.transitions.push_back({.from = actions[i],
                                              .to = idle,
                                              .conditions = {{engine::AnimatorConditionMode::If, idle, 0}},
                                              .hasExitTime = true,
                                              .exitTime = 1});
    }
    controller.defaultState = idles[0];
    auto& animator = cactus.root.addComponent<engine::Animator>();
    animator.setController(std::move(controller));
    return animator;
}

void addCactus(SceneObject& pageScene, engine::Camera* camera) {
    Figure cactus = addFigureRoot(pageScene, "Cactus", kCactusAt);
    cactus.root.transform().setLocalScale(Vec3::one() * kCactusSize);
    cactus.root.setTag(std::string(engine::Tags::Cactus));
    cactus.root.setLayer(engine::Layers::Cactus);
    const Color green = Color::fromBytes(46, 204, 113);
    const Color spines = Color::fromBytes(255, 250, 235);
    addPart(cactus.body, "Pot", PrimitiveType::Cylinder, Color::fromBytes(225, 112, 85), {0, 0.8f, 0},
            {3, 1.6f, 3});
    addPart(cactus.body, "Soil", PrimitiveType::Cylinder, Color::fromBytes(110, 70, 40), {0, 1.62f, 0},
            {2.7f, 0.06f, 2.7f});
    addPart(cactus.body, "Stem", PrimitiveType::Capsule, green, {0, 4.4f, 0}, {2, 6, 2});
    addPart(cactus.body, "ArmLeft", PrimitiveType::Capsule, green, {-1.7f, 4.8f, 0}, {0.9f, 2.4f, 0.9f},
            {0, 0, 35});
    addPart(cactus.body, "ArmRight", PrimitiveType::Capsule, green, {1.7f, 5.6f, 0}, {0.9f, 2.4f, 0.9f},
            {0, 0, -35});
    addPart(cactus.body, "Flower", PrimitiveType::Sphere, Color::fromBytes(253, 121, 168), {0, 7.5f, 0},
            {1, 0.6f, 1});
    // The spines alternate sides as they climb the front of the stem: number 3 is odd, so it sits
    // at x 0.7 and height 2.8 + 2.4 = 5.2.
    for (int i = 0; i < 6; ++i)
        addPart(cactus.body, "Spine" + std::to_string(i), PrimitiveType::Box, spines,
                {i % 2 ? 0.7f : -0.7f, 2.8f + 0.8f * float(i), -0.95f}, {0.06f, 0.06f, 0.4f});
    // The stem has a radius of 1, so at x 0.4 its front surface is near z -0.92. Centred at -0.9,
    // the eyes stick out about halfway; further back they would sink into the stem.
    addPart(cactus.body, "EyeLeft", PrimitiveType::Sphere, Color::black(), {-0.4f, 5.4f, -0.9f},
            Vec3::one() * 0.3f);
    addPart(cactus.body, "EyeRight", PrimitiveType::Sphere, Color::black(), {0.4f, 5.4f, -0.9f},
            Vec3::one() * 0.3f);
    addPart(cactus.body, "Smile", PrimitiveType::Box, Color::fromBytes(192, 57, 43), {0, 4.7f, -0.98f},
            {0.8f, 0.12f, 0.1f});
    // In the figure's own units the sphere spans heights 2 to 7.2, around the stem and arms, and
    // leaves out the pot, which ends at 1.6.
    auto& collider = cactus.root.addComponent<engine::SphereCollider>();
    collider.setRadius(2.6f);
    collider.setCenter({0, 4.6f, 0});
    addDancingAnimator(cactus);
    addSound(cactus.root, TapSound::Drum, 0.7f);
    auto& dancer = cactus.root.addComponent<CactusDancingBehavior>();
    dancer.sceneCamera = camera;
    dancer.tapRayLength = kTapReach;
}

}  // namespace

// The camera is looked up once and shared by the spawner and the cactus, so both work from the
// same view. The spawner gets the balloon and shadow as prefabs, and no balloon is made here.
void buildCactusParty(SceneObject& pageScene) {
    engine::Camera* camera = sceneCamera(pageScene);
    SceneObject& spawnerObject = pageScene.createChild("BalloonSpawner");
    spawnerObject.transform().setLocalPosition({0, 0, -3});
    addSound(spawnerObject, TapSound::Whistle, 0.4f).pitch = 1.6f;
    auto& spawner = spawnerObject.addComponent<BalloonSpawner>();
    spawner.sceneCamera = camera;
    spawner.minX = -7;
    spawner.maxX = 7;
    spawner.minZ = -6;
    spawner.maxZ = 5;
    // Balloons start 3 units below their hover height of 4.5, so they are seen rising into place.
    spawner.spawnHeight = 1.5f;
    spawner.secondsDelay = 1;
    spawner.maxBalloons = 6;
    spawner.balloonPrefab = balloonTemplate();
    spawner.shadowPrefab = shadowTemplate();
    spawner.balloonColors = paints(
        "Balloon",
        {Color::fromBytes(255, 118, 117), Color::fromBytes(116, 185, 255), Color::fromBytes(253, 203, 110)});
    addCactus(pageScene, camera);
    // Batted balloons stay in play.
    addPageWalls(pageScene, "Fence", 14);
    addCloud(pageScene, "Cloud", {-6, 7.6f, 11});
}

}  // namespace content::pages
