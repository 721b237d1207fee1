/*
 * Builds the playable page out of scene objects: a "Game" object with the manager, the emitter and
 * the button functions, a row of launchers, and the screen windows. The manager and emitter come
 * first because the later steps are wired to them: sounds go into the manager's fields, each
 * launcher's LaunchPie points at the emitter, and the emitter collects the launchers' animators. A
 * shot starts with one of PieEmitter's triggers on an animator, which enters a state whose event
 * at time 0 carries a LaunchPie event name.
 */
#include "content/pages/PartyPopperPage.h"

#include <string>

#include "app/GameButtonFunctions.h"
#include "app/UIPageTargetBehavior.h"
#include "content/assets/PartyPopperSounds.h"
#include "content/pages/PageKit.h"
#include "content/pages/PartyPopperParts.h"
#include "engine/core/Engine.h"
#include "engine/physics/Tags.h"
#include "partypopper/GameManagePie.h"
#include "partypopper/LaunchPie.h"
#include "partypopper/PieEmitter.h"

namespace content::pages {

namespace {

using engine::SceneObject;

// Must not exceed the number of stripe colours in addLauncher, which are indexed by launcher
// without a bounds check.
constexpr int kLaunchers = 4;
// The launchers stand in a row across the lower half of the page; their favours fly up the page.
constexpr float kLauncherRowZ = -7;
// Wide enough for the squash: a foot 2.4 across grows to 2.4 * 1.3 = 3.12, still less than 4, so
// neighbours never touch.
constexpr float kLauncherSpacing = 4;

// The launcher's "Body" jumps: a squash as it fires (the favour leaves at the first moment of the
// state), a stretch, and back. Either trigger waits until the launcher is idle again.
std::shared_ptr<const engine::AnimatorController> launcherController() {
    using engine::AnimatorConditionMode;
    using engine::TrackProperty;
    // The first and last keys are both the resting scale, so the body neither snaps on entering
    // the state nor on leaving it. The last key's 0.35 must stay equal to the length of the two
    // launch states below.
    engine::PropertyTrack kick{kBody, TrackProperty::LocalScale, {}};
    for (const auto& [time, scale] :
         {std::pair{0.f, Vec3{1, 1, 1}}, std::pair{0.06f, Vec3{1.3f, 0.6f, 1.3f}},
          std::pair{0.18f, Vec3{0.85f, 1.25f, 0.85f}}, std::pair{0.35f, Vec3{1, 1, 1}}})
        kick.keys.push_back({time, scale, {}});
    engine::AnimatorController c;
    c.name = "PartyPopperLauncher";
    c.parameters = {{PieEmitter::kLaunchTrigger}, {PieEmitter::kExtraLaunchTrigger}};
    c.states = {{"Idle", 1, true},
                {"Launch", 0.35f, false, 1, {{0, LaunchPie::kLaunchEvent, {}}}, {kick}},
                {"ExtraLaunch", 0.35f, false, 1, {{0, LaunchPie::kExtraLaunchEvent, {}}}, {kick}}};
    c.defaultState = "Idle";
    // Both launch states are entered from Idle only and have no condition for leaving, just exit
    // time 1, the full 0.35 of the state. A launcher therefore finishes one kick before it starts
    // another.
    c.transitions = {{"Idle", "Launch", {{AnimatorConditionMode::If, PieEmitter::kLaunchTrigger}}},
                     {"Idle", "ExtraLaunch", {{AnimatorConditionMode::If, PieEmitter::kExtraLaunchTrigger}}},
                     {"Launch", "Idle", {}, true, 1},
                     {"ExtraLaunch", "Idle", {}, true, 1}};
    return std::make_shared<const engine::AnimatorController>(std::move(c));
}

// A party popper standing on the page: a striped tube on a round foot.
engine::Animator& addLauncher(SceneObject& field, int index,
                              const std::shared_ptr<const engine::AnimatorController>& controller,
                              const std::vector<engine::Prefab>& favours, PieEmitter& emitter) {
    // Centres the row on x = 0: the indices 0 to 3 give -6, -2, 2 and 6. The divisor has to be a
    // float, since integer division would turn 1.5 into 1 and shift the row 2 units to the right.
    const float x = (static_cast<float>(index) - (kLaunchers - 1) / 2.f) * kLauncherSpacing;
    Figure launcher = addFigureRoot(field, "Launcher" + std::to_string(index), {x, 0, kLauncherRowZ});
    const Color stripes[] = {Color::fromBytes(253, 121, 168), Color::fromBytes(116, 185, 255),
                             Color::fromBytes(85, 239, 196), Color::fromBytes(253, 203, 110)};
    addPart(launcher.body, "Foot", PrimitiveType::Cylinder, Color::fromBytes(45, 52, 54), {0, 0.15f, 0},
            {2.4f, 0.15f, 2.4f});
    // Each ring is 0.46 tall but only 0.45 above the last, so they overlap by 0.01 and show no
    // gap. The lowest spans 0.27 to 0.73 and sinks into the foot, which ends at 0.3.
    for (int ring = 0; ring < 3; ++ring)
        addPart(launcher.body, "Ring" + std::to_string(ring), PrimitiveType::Cylinder,
                ring % 2 == 0 ? stripes[index] : Color::white(),
                {0, 0.5f + 0.45f * static_cast<float>(ring), 0},
                {1.5f + 0.15f * static_cast<float>(ring), 0.23f, 1.5f + 0.15f * static_cast<float>(ring)});
    // Reaches 1.64, just above the top ring's 1.63, so the dark disc is not hidden inside it. At
    // 1.45 across against 1.8, it leaves a coloured rim.
    addPart(launcher.body, "Mouth", PrimitiveType::Cylinder, Color::fromBytes(30, 30, 30), {0, 1.62f, 0},
            {1.45f, 0.02f, 1.45f});

    auto& animator = launcher.root.addComponent<engine::Animator>(controller);
    auto& launch = launcher.root.addComponent<LaunchPie>();
    launch.pies = favours;
    launch.launcherScript = &emitter;
    return animator;
}

engine::Ref<engine::AudioSource> gameSound(SceneObject& sounds, const std::string& name, TapSound sound) {
    return &addSound(sounds.createChild(name), sound);
}
// addSound needs a built-in sound, so Pop only fills the place until the given clip replaces it.
engine::Ref<engine::AudioSource> gameSound(SceneObject& sounds, const std::string& name,
                                           std::shared_ptr<engine::AudioClip> clip) {
    engine::AudioSource& source = addSound(sounds.createChild(name), TapSound::Pop);
    source.clip = std::move(clip);
    return &source;
}

}  // namespace

void buildPartyPopper(Page page) {
    SceneObject& scene = page.scene;
    engine::Engine& engine = scene.engine();

    SceneObject& game = scene.createChild("Game");
    game.setTag(std::string(engine::Tags::manager));
    auto& manager = game.addComponent<GameManagePie>();
    auto& emitter = game.addComponent<PieEmitter>();
    manager.PieEmitterScript = &emitter;
    auto& clicks = game.addComponent<GameButtonFunctions>();
    addSound(game, TapSound::Pop, 0.6f);
    clicks.uISounds = {tapSound(engine, TapSound::Pop)};

    SceneObject& sounds = game.createChild("Sounds");
    manager.sucessPopSound = gameSound(sounds, "SuccessPop", TapSound::Pop);
    manager.missedPopSound = gameSound(sounds, "MissedPop", makeMissedPopSound());
    manager.hitBarnabySound = gameSound(sounds, "HitBarnaby", TapSound::Honk);
    manager.hitHeartSound = gameSound(sounds, "HitHeart", TapSound::Chime);
    manager.highScoreSound = gameSound(sounds, "HighScore", jingle(engine));
    manager.gameOverSound = gameSound(sounds, "GameOver", makeGameOverTune());

    SceneObject& field = scene.createChild("Field");
    // The controller and the favours are made once and passed to each launcher. The loop runs from
    // left to right, so the emitter's launcher entries follow the same order.
    const auto controller = launcherController();
    const std::vector<engine::Prefab> favours = partypopper::favourTemplates();
    for (int i = 0; i < kLaunchers; ++i)
        emitter.launcher.emplace_back(&addLauncher(field, i, controller, favours, emitter));

    SceneObject& pauseWindow = partypopper::buildWindows(scene, manager, clicks);
    page.behaviour.isGame = true;
    page.behaviour.pauseMenu = &pauseWindow;
}

}  // namespace content::pages
