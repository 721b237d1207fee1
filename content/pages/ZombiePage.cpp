/*
 * Builds the pumpkin zombie game inside a page: eight walkers on fixed lanes, plus a canvas with
 * the start menu, score bar, pause and game-over windows. One GameEngineLayerHandler and one
 * ZombieGameManager are made first, because the zombies, value labels, windows and buttons built
 * afterwards are wired to them by pointer or reference. Within a lane, the trigger volumes point
 * at the lane's movement, and the body's controller ties that movement to the hit burst and the
 * shared game objects. These functions only construct and connect; during play, the button lambdas
 * are what still runs from here, each calling the layer.
 */
#include "content/pages/ZombiePage.h"

#include <functional>
#include <string>

#include "app/GameButtonFunctions.h"
#include "app/UIPageTargetBehavior.h"
#include "content/UiBuilding.h"
#include "content/assets/ZombiePictures.h"
#include "content/assets/ZombieSounds.h"
#include "content/pages/PageCanvas.h"
#include "content/pages/PageKit.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/GameHowToLines.h"
#include "localization/RightToLeftMirror.h"
#include "localization/TranslatorScript.h"
#include "page/TimedSetInactive.h"
#include "zombies/GameEngineLayerHandler.h"
#include "zombies/TriggerHandler.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieGameManager.h"
#include "zombies/ZombieHitEffect.h"
#include "zombies/ZombieMovement.h"

namespace content::pages {

namespace {

using engine::Vec2;

// A zombie stands this many page units tall (the page is 20 wide).
constexpr float kZombieHeight = 4.2f;
// Its picture is 256 × 320 pixels; the collider covers the figure, thin across the lane.
constexpr Vec3 kBodyColliderSize{0.75f, 0.95f, 0.12f};
// A point's volume: wide enough to catch the body as it closes in, shallower than a lane, and
// only knee-high. The bodies lean up the page (see kLaneTurn), so a head reaches about 1.9 units
// towards the next lane, 2 units away; low down, where the volumes are, a body stays within
// 0.9 units of its own lane, clear of the next lane's volumes 1.5 units away.
constexpr Vec3 kVolumeSize{2.0f, 1.5f, 1.0f};
// Shared by all eight controllers, so changing it alters the pace of the whole page.
constexpr float kTimeToRespawn = 2.5f;
// The body's parent turns it so that both walking facings stand the picture on the page, one
// mirroring the other, tilted back a little so that the zombies stand tall in the camera's view.
constexpr Vec3 kLaneTurn{-65, 0, 0};

// A lane is a straight walk along x at one z. The order of the two ends matters: the body is
// placed at fromX, and the sign of toX - fromX decides which way it faces first.
struct Lane {
    float z;      // across the page, towards its top
    float fromX;  // point one
    float toX;    // point two
};
// Eight lanes, back to front, 2 units apart.
constexpr Lane kLanes[] = {{7.0f, -7.5f, 3.0f},  {5.0f, 6.5f, -4.0f},  {3.0f, -2.0f, 7.5f},
                           {1.0f, 4.0f, -7.0f},  {-1.0f, -7.0f, 1.5f}, {-3.0f, 7.0f, -1.0f},
                           {-5.0f, -6.0f, 6.0f}, {-7.0f, 2.5f, -7.5f}};

// The fourth byte is opacity: 235 of 255 leaves the windows nearly solid, while 200 lets more of
// the page show through the bar.
const Color kPanel = Color::fromBytes(45, 25, 70, 235);
const Color kBar = Color::fromBytes(20, 12, 35, 200);
const Color kPlay = Color::fromBytes(46, 160, 67);
const Color kPauseButton = Color::fromBytes(230, 126, 34);
const Color kQuiet = Color::fromBytes(108, 92, 160);
const Color kPumpkinText = Color::fromBytes(255, 190, 90);

// The position is local to the lane's root. The reference is returned because the movement keeps
// the point's address, so the point has to stay alive as long as the movement does.
engine::SceneObject& point(engine::SceneObject& lane, const std::string& name, Vec3 at) {
    engine::SceneObject& p = lane.createChild(name);
    p.transform().setLocalPosition(at);
    return p;
}

// Makes the trigger around one end of a lane. The two flags are set as opposites from pointOne, so
// a volume stands for exactly one end and both volumes of a lane report to the same movement.
void addVolume(engine::SceneObject& lane, const std::string& name, Vec3 at, ZombieMovement& movement,
               bool pointOne) {
    engine::SceneObject& volume = lane.createChild(name);
    // The box is centred on its object, so it is raised by half its height: 1.5 / 2 = 0.75 makes
    // it span y 0 to 1.5, resting on the page instead of sinking half into it.
    volume.transform().setLocalPosition(at + Vec3{0, kVolumeSize.y / 2, 0});
    // Taps go through the volumes to the zombies standing in them.
    volume.setLayer(engine::Layers::IgnoreRaycast);
    auto& box = volume.addComponent<engine::BoxCollider>();
    box.setTrigger(true);
    box.setSize(kVolumeSize);
    auto& handler = volume.addComponent<TriggerHandler>();
    handler.pos1 = pointOne;
    handler.pos2 = !pointOne;
    handler.ZombController = &movement;
}

// Sets up a single puff: the steady rate is 0, so the one burst at time 0 is the sole source of
// particles. The cap is twice the burst, for example 72 for 36 bits, which leaves room for a
// second puff while the first is still in the air.
void flyingBits(engine::ParticleSystem& particles, Color colour, float size, int count) {
    particles.duration = 1;
    particles.loop = false;
    particles.startLifetime = 0.55f;
    particles.startSpeed = 7;
    particles.startSize = size;
    particles.startColor = colour;
    particles.gravityModifier = 1.5f;
    particles.rateOverTime = 0;
    particles.bursts = {{0, count}};
    particles.shapeRadius = 0.8f;
    particles.maxParticles = 2 * count;
}

// Pumpkin bits and seeds flying from a hit; the effect hides itself once they have fallen.
engine::SceneObject& addHitBurst(engine::SceneObject& parent) {
    engine::SceneObject& burst = parent.createChild("HitBurst");
    flyingBits(burst.addComponent<engine::ParticleSystem>(), Color::fromBytes(255, 120, 20), 1.1f, 36);
    // The seeds hang below the burst object, so showing or hiding the burst covers both particle
    // systems.
    flyingBits(burst.createChild("Seeds").addComponent<engine::ParticleSystem>(),
               Color::fromBytes(255, 236, 170), 0.55f, 18);
    // This delay must stay longer than the particles' lifetime: the bits are gone after 0.55, well
    // before 1, so hiding does not cut them off in flight.
    burst.addComponent<TimedSetInactive>().SecondsDelay = 1;
    // Starts hidden so that no bits fly while the page is being built; the burst has to be
    // activated for a hit to show.
    burst.setActive(false);
    return burst;
}

// Builds one lane with its walker. The points, volumes and burst sit directly under the root,
// while the body sits under a tilted parent, so the tilt affects the figure alone.
void addZombie(engine::SceneObject& parent, int index, const Lane& lane, GameEngineLayerHandler& layer,
               ZombieGameManager& manager) {
    engine::SceneObject& root = parent.createChild("Zombie" + std::to_string(index));
    auto& movement = root.addComponent<ZombieMovement>();
    const Vec3 one{lane.fromX, 0, lane.z};
    const Vec3 two{lane.toX, 0, lane.z};
    engine::SceneObject& pointOne = point(root, "Point1", one);
    movement.initialPos = &pointOne;
    movement.secondPos = &point(root, "Point2", two);
    movement.flipDirection = true;
    // The picture faces right; the walk out faces the way point two lies.
    movement.startsRight = lane.toX > lane.fromX;
    addVolume(root, "Volume1", one, movement, true);
    addVolume(root, "Volume2", two, movement, false);

    engine::SceneObject& turn = root.createChild("Turn");
    turn.transform().setLocalEulerAngles(kLaneTurn);
    engine::SceneObject& body = turn.createChild("Body");
    body.setTag(TriggerHandler::kZombieTag);
    // World position, not local: the parent is tilted by 65 degrees, so a local z of 7 would end
    // up near z 2.96 and about 6.34 units off the page's plane, away from its lane.
    body.transform().setPosition(pointOne.transform().position());
    // The facing is local and comes on top of the parent's tilt. It must agree with startsRight:
    // the first lane runs from -7.5 to 3, so it faces right; the second runs from 6.5 to -4, so it
    // faces left.
    body.transform().setLocalEulerAngles(movement.startsRight ? ZombieMovement::kFacingRight
                                                              : ZombieMovement::kFacingLeft);
    body.transform().setLocalScale(Vec3::one() * kZombieHeight);
    auto& skin = body.addComponent<engine::SpriteRenderer>();
    // The remainder keeps the look within 0 to kZombieLooks - 1, so further lanes start again from
    // the first look.
    skin.sprite = pumpkinZombieSprite(body.engine(), index % kZombieLooks);
    auto& collider = body.addComponent<engine::BoxCollider>();
    // Collider sizes are in the body's own units and grow with its scale: 0.75 × 0.95 × 0.12 at
    // 4.2 becomes about 3.15 × 3.99 × 0.5 page units.
    collider.setSize(kBodyColliderSize);
    // Lifted by half its height, so the box runs from the feet at 0 up to 0.95 rather than being
    // centred on the feet.
    collider.setCenter({0, kBodyColliderSize.y / 2, 0});
    // Kinematic, so forces such as gravity do not pull the body off its lane; its position is left
    // to code.
    body.addComponent<engine::Rigidbody>().setKinematic(true);
    engine::AudioSource& grunt = addSound(body, TapSound::Buzz, 0.9f);
    // Replaces the clip that came with the tap sound, so the source holds the zombie's own grunt.
    grunt.clip = zombieGrunt(body.engine());
    movement.zombieBody = &body;

    // Kept beside the body, not under it, so the burst is neither tilted nor enlarged 4.2 times
    // and does not vanish if the body is deactivated.
    engine::SceneObject& burst = addHitBurst(root);
    auto& placement = burst.addComponent<ZombieHitEffect>();
    placement.zombieBody = &body;
    // 4.2 × 0.7 = 2.94 units along y, roughly chest to head height; derived from the zombie's
    // height so that the two change together.
    placement.offset = {0, kZombieHeight * 0.7f, 0};

    auto& controller = body.addComponent<ZombieController>();
    controller.ZombieMovementScript = &movement;
    controller.pointsToAdd = 1;
    controller.timeToRespawn = kTimeToRespawn;
    // Mind the names: the controller's GameManager is the layer handler, while the
    // ZombieGameManager goes in the field below. Both are shared by every lane.
    controller.GameManager = &layer;
    controller.ZombieGameManager = &manager;
    controller.zombieParticle = &burst;
}

// Builds the bar and hands its changing parts to the layer. Titles are made from translation keys,
// whereas the time, points and best values are plain labels whose addresses the layer keeps.
void buildHud(engine::SceneObject& canvas, GameEngineLayerHandler& layer, GameButtonFunctions& clicks) {
    engine::SceneObject& hud = screenLayer(canvas, "Hud");
    engine::SceneObject& bar = uiChild(hud, "Bar", {0.5f, 1}, {0, -120}, {1080, 240}).object();
    addImage(bar, kBar);

    engine::SceneObject& timer = uiChild(bar, "TimerWindow", {0, 0.5f}, {160, 0}, {300, 220}).object();
    translatedChild(timer, "Title", {0.5f, 0.5f}, {0, 50}, {300, 110}, "GameTimeDisplay", kPumpkinText);
    layer.timerText = &labelChild(timer, "Time", {0.5f, 0.5f}, {0, -45}, {300, 110}, 90);
    layer.timerWindow = &timer;

    engine::SceneObject& counter = uiChild(bar, "Counter", {0, 0.5f}, {460, 0}, {340, 220}).object();
    auto& icon =
        addImage(uiChild(counter, "Pumpkin", {0.5f, 0.5f}, {-110, 0}, {110, 110}).object(), Color::white());
    icon.sprite = pumpkinIconSprite(canvas.engine());
    engine::Label& points = labelChild(counter, "Points", {0.5f, 0.5f}, {60, 0}, {230, 120}, 76);
    // Keeps a growing score on one line instead of breaking it within the narrow counter.
    points.wordWrap = false;
    layer.pointsDisplay = &points;

    engine::SceneObject& best = uiChild(bar, "Best", {0, 0.5f}, {760, 0}, {390, 220}).object();
    translatedChild(best, "Title", {0.5f, 0.5f}, {0, 50}, {390, 110}, "BestTimeDisplay", kPumpkinText);
    layer.highScoreDisplay = &labelChild(best, "Value", {0.5f, 0.5f}, {0, -45}, {390, 110}, 80);

    engine::SceneObject& pause = uiChild(bar, "PauseButton", {0, 0.5f}, {1010, 0}, {110, 110}).object();
    // The handler captures the layer by reference, so the layer must outlive the button.
    makeGameButton(pause, kPauseButton, clicks, {[&layer] { layer.Pause(); }});
    labelChild(pause, "Symbol", {0.5f, 0.5f}, {0, 0}, {110, 110}, 70).text = "II";

    // Games scored by lives show three hearts instead of the clock.
    engine::SceneObject& hearts = uiChild(hud, "HeartsWindow", {0.5f, 1}, {0, -320}, {480, 140}).object();
    // Holds the addresses of the layer's three fields so that the loop can fill them in order: i =
    // 0 makes Life1 at x -150, and i = 2 makes Life3 at x 150.
    engine::Ref<engine::SceneObject>* lives[] = {&layer.life1, &layer.life2, &layer.life3};
    for (int i = 0; i < 3; ++i) {
        auto& heart = addImage(
            uiChild(hearts, "Life" + std::to_string(i + 1), {0.5f, 0.5f}, {-150.f + 150.f * i, 0}, {120, 120})
                .object(),
            Color::white());
        heart.sprite = heartSprite(canvas.engine());
        *lives[i] = &heart.object();
    }
    layer.heartsWindow = &hearts;
}

void buildStartMenu(engine::SceneObject& canvas, GameEngineLayerHandler& layer, GameButtonFunctions& clicks) {
    // The contents go on the window's inner panel, but the layer is given the outer window, so
    // switching that one object shows or hides the whole menu.
    engine::SceneObject& menu = gameWindow(canvas, "StartMenu", {940, 1240}, kPanel);
    engine::SceneObject& panel = panelOf(menu);
    translatedChild(panel, "Title", {0.5f, 1}, {0, -160}, {880, 240}, "PumpkinZombiesTitle", kPumpkinText);
    auto& picture =
        addImage(uiChild(panel, "Zombie", {0.5f, 0.5f}, {0, 170}, {300, 320}).object(), Color::white());
    picture.sprite = pumpkinZombieSprite(canvas.engine(), 0);
    // The 256 × 320 picture would be stretched to fill the 300 × 320 box; keeping its proportions
    // draws it 256 wide.
    picture.preserveAspect = true;
    translatedChild(panel, "Description", {0.5f, 0.5f}, {0, -150}, {860, 240}, "ZombieDescription");
    translatedChild(panel, "HowTo", {0.5f, 0.5f}, {0, -335}, {860, 120}, game_how_to::kZombies, kPumpkinText);
    gameButton(panel, "PlayButton", {0.5f, 0.5f}, {0, -500}, {440, 150}, "Play", kPlay, clicks,
               {[&layer] { layer.BeginGame(); }});
    layer.gameInitMenu = &menu;
}

// Returns the window because the page needs it too, as its own pause menu, besides the layer.
engine::SceneObject& buildPauseWindow(engine::SceneObject& canvas, GameEngineLayerHandler& layer,
                                      GameButtonFunctions& clicks) {
    engine::SceneObject& pause = gameWindow(canvas, "PauseWindow", {860, 760}, kPanel);
    engine::SceneObject& panel = panelOf(pause);
    translatedChild(panel, "Title", {0.5f, 1}, {0, -130}, {800, 160}, "Paused", kPumpkinText);
    gameButton(panel, "ResumeButton", {0.5f, 0.5f}, {0, 20}, {440, 150}, "Resume", kPlay, clicks,
               {[&layer] { layer.Unpause(); }});
    gameButton(panel, "RestartButton", {0.5f, 0.5f}, {0, -190}, {440, 150}, "Restart", kQuiet, clicks,
               {[&layer] { layer.ResetGame(); }});
    layer.pauseWindow = &pause;
    return pause;
}

void buildGameOverWindow(engine::SceneObject& canvas, GameEngineLayerHandler& layer,
                         ZombieGameManager& manager, GameButtonFunctions& clicks) {
    // Restart here calls the same ResetGame as the pause window, so both ways of starting over
    // share one path.
    engine::SceneObject& over = gameWindow(canvas, "GameOverWindow", {900, 1000}, kPanel);
    engine::SceneObject& panel = panelOf(over);
    translatedChild(panel, "Heading", {0.5f, 1}, {0, -130}, {860, 160}, ZombieGameManager::kGameOverKey,
                    kPumpkinText);
    // The lookup depends on the child name given just above; rename both together, since the
    // result is used directly.
    manager.TransScript = panel.find("Heading")->getComponent<TranslatorScript>();
    translatedChild(panel, "ScoreTitle", {0.5f, 0.5f}, {-190, 170}, {460, 130}, "ScoreWindow");
    layer.gameOverScoreValue = &labelChild(panel, "ScoreValue", {0.5f, 0.5f}, {220, 170}, {320, 130}, 100);
    translatedChild(panel, "BestTitle", {0.5f, 0.5f}, {-190, 20}, {460, 120}, "BestWindow");
    layer.gameOverBestValue = &labelChild(panel, "BestValue", {0.5f, 0.5f}, {220, 20}, {320, 120}, 80);
    gameButton(panel, "RestartButton", {0.5f, 0.5f}, {0, -300}, {440, 150}, "Restart", kPlay, clicks,
               {[&layer] { layer.ResetGame(); }});
    layer.gameOverWindow = &over;
}

}  // namespace

void buildPumpkinZombies(Page page) {
    engine::SceneObject& pageScene = page.scene;
    engine::Engine& engine = pageScene.engine();
    engine::SceneObject& game = pageScene.createChild("ZombieGame");
    auto& layer = game.addComponent<GameEngineLayerHandler>();
    auto& manager = game.addComponent<ZombieGameManager>();
    manager.GameManager = &layer;
    layer.usesTimer = true;
    layer.timeIsScore = true;
    engine::AudioSource& ambience = addSound(game, TapSound::Hoot, 0.6f);
    // Clears the tap sound's clip so that the hoot is not left on the looping source; the ambience
    // clips go to the layer separately, the opening before the loop.
    ambience.clip = nullptr;
    ambience.loop = true;
    layer.ambientSounds = &ambience;
    layer.gameAmbience = {zombieAmbienceOpening(engine), zombieAmbienceLoop(engine)};

    engine::SceneObject& zombies = pageScene.createChild("Zombies");
    int index = 0;
    // Numbering follows the table, so Zombie0 is the lane furthest back, and reordering the table
    // also changes which look each lane gets.
    for (const Lane& lane : kLanes) addZombie(zombies, index++, lane, layer, manager);

    const PageCanvas gameCanvas = addPageCanvas(pageScene, "GameCanvas", 50);
    engine::SceneObject& canvas = gameCanvas.root;
    canvas.addComponent<RightToLeftMirror>();
    GameButtonFunctions& clicks = gameCanvas.clicks;
    buildHud(canvas, layer, clicks);
    buildStartMenu(canvas, layer, clicks);
    engine::SceneObject& pause = buildPauseWindow(canvas, layer, clicks);
    buildGameOverWindow(canvas, layer, manager, clicks);

    page.behaviour.isGame = true;
    // The same object as the layer's pauseWindow, so the page and the game act on one window.
    page.behaviour.pauseMenu = &pause;
}

}  // namespace content::pages
