// Page 15: "Dario's Adventure". Dario stands still on the left while cloud platforms, a ranch
// bottle and a sky of three tiles slide past him; taps make him jump from cloud to cloud.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameButtonFunctions.h"
#include "app/UIPageTargetBehavior.h"
#include "content/PageTargets.h"
#include "content/UiBuilding.h"
#include "content/assets/PlatformerPictures.h"
#include "content/pages/Characters.h"
#include "content/pages/PageBuilders.h"
#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/GameHowToLines.h"
#include "localization/RightToLeftMirror.h"
#include "localization/TranslatorScript.h"
#include "platformer/PlatformerNames.h"
#include "platformer/RanchBottleScript.h"
#include "platformer/RanchDarioScript.h"
#include "platformer/RanchDeathPlaneScript.h"
#include "platformer/RanchGameControllerScript.h"
#include "platformer/RanchLandingPuff.h"
#include "platformer/RanchPlatformScript.h"

namespace content::pages {

namespace {

using engine::RigidbodyConstraints;
using engine::SceneObject;
using engine::Vec2;

// Where the game sits on the page, and the offsets of its pieces from there (height is z).
constexpr Vec3 kOrigin{0, 0, -2};
constexpr Vec3 kDarioStart{-3, 3, 5.2f};
constexpr Vec3 kEntry{15, 3, 0};
constexpr float kDeathPlaneHeight = -12;
constexpr int kPlatformCount = 6;
// Platform 0 is the longest and reaches well ahead of Dario, so the first cloud carries him until
// the next ones are near.
constexpr Vec3 kRestingPlatforms[kPlatformCount] = {{2.5f, 3, 2}, {14, 3, -1}, {22, 3, -4},
                                                    {30, 3, 1},   {38, 3, -2}, {46, 3, 0}};
constexpr float kFirstCloudWidth = 12;

// Dario's size and the clouds' thickness, in world units.
constexpr float kDarioHeight = 3;
constexpr float kDarioRadius = 0.6f;
// The heights that decide whether a cloud is solid are Dario's reference point and a cloud's. Dario's
// sits this far above his feet and a cloud's on its top, so a cloud is solid only while its top is
// below his feet (and passable once it is above them): a solid cloud can meet him only at the round
// bottom of his capsule, which lifts him onto it, never at his legs or head, which would stop the
// cloud dead as he never gives way along x. Standing, his point is well clear of the 0.115 margin.
constexpr float kReferenceAboveFeet = 0.3f;
constexpr float kCloudThickness = 0.8f;
constexpr float kCloudDepth = 0.7f;
// The "Platform" volume on a cloud reaches a little below its top and well above it, so a falling
// Dario is inside it before he touches the cloud and the landing finds him standing.
constexpr float kGroundVolumeBelow = 0.1f;
constexpr float kGroundVolumeAbove = 0.9f;

const Color kCloud = Color::fromBytes(255, 255, 255);
const Color kCloudShade = Color::fromBytes(225, 235, 250);
const Color kDust = Color::fromBytes(255, 214, 120);
const Color kRanch = Color::fromBytes(255, 250, 235);
const Color kLabelGreen = Color::fromBytes(46, 160, 67);
const Color kCap = Color::fromBytes(214, 48, 49);
const Color kGoo = Color::fromBytes(108, 92, 231, 200);
const Color kPanel = Color::fromBytes(45, 52, 84, 235);
const Color kBar = Color::fromBytes(45, 52, 84, 200);
const Color kPlay = Color::fromBytes(0, 184, 148);
const Color kRestart = Color::fromBytes(253, 150, 68);
const Color kResume = Color::fromBytes(9, 132, 227);
const Color kTitle = Color::fromBytes(255, 234, 167);

engine::Material& unlit(SceneObject& object) {
    auto& material = *object.getComponent<engine::MeshRenderer>()->sharedMaterial();
    material.lit = false;
    return material;
}

// --- the pieces on the page --------------------------------------------------------------------

engine::AnimatorController darioMoves() {
    const Motion run = together(bob(0.12f, 0.36f), sway(4, 0.36f));
    const Motion leap = hop(0, 0.3f);
    engine::AnimatorController controller;
    controller.name = "Dario";
    controller.parameters = {{platformer::kJumpTrigger, engine::AnimatorParameterType::Trigger},
                             {platformer::kGroundedBool, engine::AnimatorParameterType::Bool}};
    controller.states = {{"Run", run.length, true, 1, {}, run.tracks},
                         {"Jump", leap.length, false, 1, {}, leap.tracks},
                         {"Air", 1, true, 1, {}, {}}};
    using Mode = engine::AnimatorConditionMode;
    controller.transitions = {
        {"", "Jump", {{Mode::If, platformer::kJumpTrigger, 0}}, false, 1, true},
        {"Jump", "Run", {{Mode::If, platformer::kGroundedBool, 0}}, true, 1},
        {"Jump", "Air", {{Mode::IfNot, platformer::kGroundedBool, 0}}, true, 1},
        {"Air", "Run", {{Mode::If, platformer::kGroundedBool, 0}}},
        {"Run", "Air", {{Mode::IfNot, platformer::kGroundedBool, 0}}},
    };
    return controller;
}

engine::Prefab landingPuff() {
    return {"LandingPuff", [](SceneObject& puff) {
                puff.addComponent<RanchLandingPuff>().lifetime = 0.5f;
                // The puff is turned a quarter about x: its y points up the page, its -z at the reader.
                const Vec3 lobes[] = {{-0.7f, 0.15f, -0.6f}, {0, 0.35f, -0.7f}, {0.7f, 0.15f, -0.6f}};
                for (int i = 0; i < 3; ++i)
                    unlit(addPart(puff, "Lobe" + std::to_string(i), PrimitiveType::Sphere, kDust, lobes[i],
                                  {0.8f, 0.8f, 0.8f}));
            }};
}

RanchDarioScript& addDario(SceneObject& stage, RanchGameControllerScript& controller) {
    SceneObject& dario = stage.createChild("Dario");
    dario.setTag(platformer::kPlayerTag);
    dario.transform().setLocalPosition(kOrigin + kDarioStart);
    auto& body = dario.addComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    body.setConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionY |
                        RigidbodyConstraints::FreezeRotation);
    auto& capsule = dario.addComponent<engine::CapsuleCollider>();
    capsule.setDirection(2);
    capsule.setRadius(kDarioRadius);
    capsule.setHeight(kDarioHeight);
    capsule.setCenter({0, 0, kDarioHeight / 2 - kReferenceAboveFeet});

    // The book's Dario, standing up the page and facing the reader above it.
    Figure figure = addPerson(dario, "Figure", kDario, {0, 0, -kReferenceAboveFeet});
    figure.root.transform().setLocalEulerAngles({90, 0, 0});
    figure.root.transform().setLocalScale(Vec3::one() * 0.56f);
    auto& animator = figure.root.addComponent<engine::Animator>();
    animator.setController(darioMoves());

    engine::AudioSource& jump = addSound(dario, TapSound::Boing, 0.7f);
    auto& hero = dario.addComponent<RanchDarioScript>();
    hero.darioRB = &body;
    hero.darioAnimator = &animator;
    hero.jumpSound = &jump;
    hero.cloudParticles = landingPuff();
    // A quick hop for a tap; holding carries him about a cloud's spacing higher.
    hero.initialJumpSpeed = 9;
    hero.jumpSpeed = 10;
    hero.jumpTime = 0.45f;
    hero.jumpGravity = 18;
    hero.fallGravity = 30;
    // After the hero's script, so a gravity he sets in a step pulls in that same step.
    hero.localGravity = &dario.addComponent<engine::ConstantForce>();

    controller.dario = &dario;
    controller.darioRigidbody = &body;
    return hero;
}

SceneObject& addCloud(SceneObject& stage, int index, RanchGameControllerScript& controller) {
    SceneObject& cloud = stage.createChild("Platform" + std::to_string(index));
    cloud.setTag(platformer::kPlatformTag);
    auto& body = cloud.addComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    // Heavy, and free only along the way: Dario landing on a cloud never pushes it about.
    body.setMass(1000);
    body.setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ |
                        RigidbodyConstraints::FreezeRotation);
    // The cloud's own point is its top: the body hangs below it.
    auto& solid = cloud.addComponent<engine::BoxCollider>();
    solid.setSize({1, kCloudDepth, kCloudThickness});
    solid.setCenter({0, 0, -kCloudThickness / 2});

    SceneObject& ground = cloud.createChild("Ground");
    ground.setTag(platformer::kPlatformTag);
    ground.setLayer(engine::Layers::IgnoreRaycast);  // a volume for the hero only, not for taps
    auto& volume = ground.addComponent<engine::BoxCollider>();
    volume.setTrigger(true);
    volume.setSize({1, kCloudDepth, kGroundVolumeBelow + kGroundVolumeAbove});
    volume.setCenter({0, 0, (kGroundVolumeAbove - kGroundVolumeBelow) / 2});

    // The look: a flat white body with round puffs along its top (stretched with the width).
    SceneObject& look = cloud.createChild("Look");
    look.transform().setLocalPosition({0, 0, -kCloudThickness / 2});
    unlit(addPart(look, "Base", PrimitiveType::Box, kCloud, {}, {1, kCloudDepth, kCloudThickness}));
    for (const float end : {-0.5f, 0.5f})
        unlit(addPart(look, end < 0 ? "EndLeft" : "EndRight", PrimitiveType::Sphere, kCloud, {end, 0, 0},
                      {0.2f, kCloudDepth, kCloudThickness}));
    unlit(addPart(look, "Shade", PrimitiveType::Box, kCloudShade, {0, 0.05f, -0.25f},
                  {0.98f, kCloudDepth, kCloudThickness * 0.45f}));
    const float puffs[][3] = {{-0.3f, 0.2f, 0.22f}, {0.02f, 0.25f, 0.3f}, {0.32f, 0.2f, 0.24f}};
    for (int i = 0; i < 3; ++i)
        unlit(addPart(look, "Puff" + std::to_string(i), PrimitiveType::Sphere, i == 1 ? kCloud : kCloudShade,
                      {puffs[i][0], 0, puffs[i][1]}, {puffs[i][2], kCloudDepth, puffs[i][2] * 2}));

    auto& platform = cloud.addComponent<RanchPlatformScript>();
    platform.origin = controller.origin;
    platform.initialPosition = kRestingPlatforms[index];
    platform.resetPosition = kEntry;
    platform.minWidth = 4;
    platform.maxWidth = index == 0 ? kFirstCloudWidth : 7;
    platform.minHeight = -6;
    platform.maxHeight = 3;
    platform.platformRB = &body;
    cloud.transform().setLocalPosition(kOrigin + kRestingPlatforms[index]);
    controller.platforms.emplace_back(cloud);
    return cloud;
}

void addRanchBottle(SceneObject& stage, RanchGameControllerScript& controller) {
    SceneObject& bottle = stage.createChild("RanchBottle");
    bottle.transform().setLocalPosition(kOrigin + kEntry);
    auto& body = bottle.addComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    body.setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    auto& reach = bottle.addComponent<engine::SphereCollider>();
    reach.setTrigger(true);
    reach.setRadius(1.3f);
    // Standing up the page: the cylinders' axis turned from y to z.
    SceneObject& look = bottle.createChild("Look");
    look.transform().setLocalEulerAngles({90, 0, 0});
    look.transform().setLocalScale(Vec3::one() * 1.5f);
    // Primitive cylinders are one unit across and two tall.
    addPart(look, "Body", PrimitiveType::Cylinder, kRanch, {0, -0.2f, 0}, {0.9f, 0.7f, 0.9f});
    addPart(look, "Label", PrimitiveType::Cylinder, kLabelGreen, {0, -0.2f, 0}, {0.95f, 0.25f, 0.95f});
    addPart(look, "Neck", PrimitiveType::Cylinder, kRanch, {0, 0.75f, 0}, {0.45f, 0.25f, 0.45f});
    addPart(look, "Cap", PrimitiveType::Cylinder, kCap, {0, 1.05f, 0}, {0.5f, 0.1f, 0.5f});
    addSound(bottle, TapSound::Ding, 0.8f);
    auto& script = bottle.addComponent<RanchBottleScript>();
    script.gameController = &controller;
    script.startingPosition = kEntry;
    script.ranchRB = &body;
    controller.ranchBottle = &bottle;
}

void addDeathPlane(SceneObject& stage, RanchGameControllerScript& controller) {
    SceneObject& plane = stage.createChild("DeathPlane");
    plane.transform().setLocalPosition(kOrigin + Vec3{0, 3, kDeathPlaneHeight});
    plane.addComponent<engine::BoxCollider>().setSize({120, 8, 1});
    plane.addComponent<RanchDeathPlaneScript>().controller = &controller;
    // Purple goo across the bottom of the page shows where not to fall.
    addPart(plane, "Goo", PrimitiveType::Box, kGoo, {0, -1, -0.5f}, {21, 1, 1.4f});
}

void addSky(SceneObject& stage, RanchGameControllerScript& controller) {
    const auto sky = platformerSkyTexture(stage.engine());
    for (int i = 0; i < 3; ++i) {
        SceneObject& tile = stage.createChild("SkyTile" + std::to_string(i));
        // The tiles lie at a fixed depth below the paper, wherever the game's origin is.
        tile.transform().setLocalPosition(
            {kOrigin.x + RanchGameControllerScript::kBackgroundTileSpacing * float(i),
             RanchGameControllerScript::kBackgroundDepth, kOrigin.z});
        auto& body = tile.addComponent<engine::Rigidbody>();
        body.setUseGravity(false);
        body.setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ |
                            RigidbodyConstraints::FreezeRotation);
        SceneObject& picture = addPart(tile, "Picture", PrimitiveType::Plane, Color::white(), {},
                                       {RanchGameControllerScript::kBackgroundTileSpacing / 10, 1, 3.2f});
        unlit(picture).mainTexture = sky;
        controller.bGTiles.emplace_back(body);
    }
    controller.bGScrollSpeed = 1.5f;
}

// Clouds pass through each other: they enter at the same spot and may overlap while they wait.
void letCloudsOverlap(const RanchGameControllerScript& controller, engine::PhysicsWorld& physics) {
    for (std::size_t a = 0; a < controller.platforms.size(); ++a)
        for (std::size_t b = a + 1; b < controller.platforms.size(); ++b)
            for (const engine::Collider* first :
                 controller.platforms[a]->getComponentsInChildren<engine::Collider>(true))
                for (const engine::Collider* second :
                     controller.platforms[b]->getComponentsInChildren<engine::Collider>(true))
                    physics.ignoreCollision(*first, *second);
}

// --- the windows ---------------------------------------------------------------------------------

// Behind the windows the page stays in sight, a little darker.
const Color kWindowDim = Color::fromBytes(0, 0, 0, 120);

struct Windows {
    SceneObject& start;
    SceneObject& pause;
    SceneObject& over;
};

void addHud(SceneObject& canvas, RanchGameControllerScript& game, GameButtonFunctions& buttons,
            SceneObject& pause) {
    SceneObject& hud = screenLayer(canvas, "Hud");
    SceneObject& bar = uiChild(hud, "Bar", {0.5f, 1}, {0, -100}, {1080, 200}).object();
    addImage(bar, kBar);
    translatedChild(bar, "ScoreTitle", {0, 0.5f}, {150, 40}, {260, 90}, "ScoreDisplay", kTitle);
    game.scoreDisplay = &numberChild(bar, "Score", {0, 0.5f}, {150, -40}, {260, 100}, 80);
    translatedChild(bar, "BestTitle", {0, 0.5f}, {480, 40}, {260, 90}, "BestDisplay", kTitle);
    game.highScoreDisplay = &numberChild(bar, "Best", {0, 0.5f}, {480, -40}, {260, 100}, 64);

    SceneObject& pauseButton = uiChild(bar, "PauseButton", {1, 0.5f}, {-110, 0}, {130, 130}).object();
    makeGameButton(
        pauseButton, kResume, buttons,
        {[&buttons, &pause] { buttons.OpenMenu(pause); }, [&buttons] { buttons.SetTimeScale(0); }});
    addLabel(uiChild(pauseButton, "Symbol", {0.5f, 0.5f}, {0, 0}, {130, 130}).object(), "II", 70);
}

Windows addWindows(SceneObject& canvas, RanchGameControllerScript& game, GameButtonFunctions& buttons) {
    SceneObject& start = gameWindow(canvas, "StartWindow", {940, 1100}, kPanel, kWindowDim);
    SceneObject& startPanel = panelOf(start);
    translatedChild(startPanel, "Title", {0.5f, 1}, {0, -150}, {880, 200}, "PlatformerTitle", kTitle);
    translatedChild(startPanel, "Description", {0.5f, 0.5f}, {0, 80}, {840, 320}, "PlatformerDescription");
    translatedChild(startPanel, "HowTo", {0.5f, 0.5f}, {0, -170}, {860, 150}, game_how_to::kPlatformer, kTitle);
    gameButton(startPanel, "PlayButton", {0.5f, 0.5f}, {0, -380}, {440, 150}, "Play", kPlay, buttons,
               {[&buttons, &start] { buttons.CloseMenu(start); }, [&buttons] { buttons.SetTimeScale(1); },
                [&game] { game.StartGame(); }});

    SceneObject& pause = gameWindow(canvas, "PauseMenu", {900, 900}, kPanel, kWindowDim);
    SceneObject& pausePanel = panelOf(pause);
    translatedChild(pausePanel, "Title", {0.5f, 1}, {0, -150}, {860, 180}, "Paused", kTitle);
    gameButton(pausePanel, "ResumeButton", {0.5f, 0.5f}, {0, 20}, {480, 150}, "Resume", kResume, buttons,
               {[&buttons, &pause] { buttons.CloseMenu(pause); }, [&buttons] { buttons.SetTimeScale(1); }});
    gameButton(pausePanel, "RestartButton", {0.5f, 0.5f}, {0, -220}, {480, 150}, "Restart", kRestart, buttons,
               {[&buttons, &pause] { buttons.CloseMenu(pause); }, [&game] { game.ResetGame(); }});

    SceneObject& over = gameWindow(canvas, "GameOverWindow", {900, 1000}, kPanel, kWindowDim);
    SceneObject& overPanel = panelOf(over);
    game.gameOverText = translatedChild(overPanel, "Heading", {0.5f, 1}, {0, -140}, {860, 180},
                                        platformer::kGameOverKey, kTitle)
                            .getComponent<TranslatorScript>();
    translatedChild(overPanel, "ScoreTitle", {0.5f, 0.5f}, {-130, 170}, {420, 130}, "ScoreWindow");
    game.gameOverScoreValue = &numberChild(overPanel, "ScoreValue", {0.5f, 0.5f}, {210, 170}, {260, 130}, 90);
    translatedChild(overPanel, "BestTitle", {0.5f, 0.5f}, {-130, 20}, {420, 110}, "BestWindow");
    game.gameOverBestValue = &numberChild(overPanel, "BestValue", {0.5f, 0.5f}, {210, 20}, {260, 110}, 70);
    gameButton(overPanel, "RestartButton", {0.5f, 0.5f}, {0, -300}, {480, 150}, "Restart", kRestart, buttons,
               {[&game] { game.ResetGame(); }});
    return {start, pause, over};
}

}  // namespace

void buildDariosAdventure(Page page) {
    SceneObject& scene = page.scene;
    SceneObject& origin = scene.createChild("Origin");
    origin.transform().setLocalPosition(kOrigin);

    SceneObject& stage = scene.createChild("Stage");
    auto& game = stage.addComponent<RanchGameControllerScript>();
    game.origin = &origin;
    game.darioStartingPosition = kDarioStart;
    game.launchSpeed = 7;
    // Clouds moved clear of each other stay in the middle of the page rather than piling up high.
    game.platformMaxHeight = 4;
    addSky(stage, game);
    addDario(stage, game);
    for (int i = 0; i < kPlatformCount; ++i) addCloud(stage, i, game);
    letCloudsOverlap(game, scene.engine().system<engine::PhysicsWorld>());
    addRanchBottle(stage, game);
    addDeathPlane(stage, game);

    SceneObject& canvas = scene.createChild("GameCanvas");
    canvas.addComponent<engine::Canvas>().sortingOrder = 50;
    canvas.addComponent<RightToLeftMirror>();
    fillParent(canvas);
    engine::AudioSource& click = addSound(canvas, TapSound::Pop, 0.6f);
    auto& buttons = canvas.addComponent<GameButtonFunctions>();
    buttons.uISounds = {click.clip};
    const Windows windows = addWindows(canvas, game, buttons);
    addHud(canvas, game, buttons, windows.pause);
    // The windows lie above the score bar.
    windows.start.setAsLastSibling();
    windows.pause.setAsLastSibling();
    windows.over.setAsLastSibling();
    game.gameStartWindow = &windows.start;
    game.gamePauseWindow = &windows.pause;
    game.gameOverWindow = &windows.over;

    page.behaviour.isGame = true;
    page.behaviour.pauseMenu = &windows.pause;
}

}  // namespace content::pages
