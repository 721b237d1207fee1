/*
 * Checks the pause controls: menu buttons, the pause controller with its panels, the Match It
 * board, and the Android back key. The controller works through two outputs, the engine's time
 * scale and booleans on the panel animators, and the tests read both after calling ButtonPause,
 * ScanLoss or ScanGain. Panels and the scan loss buffer run on real time, so they go on while the
 * game stands still. TestPauseScript::isPaused is static and shared by all controllers, which the
 * last test covers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/AndroidBackButtonScript.h"
#include "app/GameButtonFunctions.h"
#include "app/MatchItPauseController.h"
#include "app/PausePanelParameters.h"
#include "app/TestPauseScript.h"
#include "app/TestPauseUIScript.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/OnScreenKeyboard.h"
#include "matchit/MatchItGameManager.h"

namespace {

using engine::Animator;
using engine::SceneObject;

// One controller for every panel: the three booleans the pause panels use.
std::shared_ptr<const engine::AnimatorController> panelController() {
    engine::AnimatorController controller;
    for (const char* name : {pause_panel::kMenuUp, pause_panel::kFadeIn, pause_panel::kShrink})
        controller.parameters.push_back({name, engine::AnimatorParameterType::Bool});
    // A single state without transitions is enough, because the tests read the booleans and the
    // playback time, not the state.
    controller.states.push_back({"Idle"});
    return std::make_shared<const engine::AnimatorController>(std::move(controller));
}

class GameButtonFunctionsTest : public ::testing::Test {
protected:
    GameButtonFunctionsTest() {
        SceneObject& buttons = scene.createObject("Buttons");
        source = &buttons.addComponent<engine::AudioSource>();
        // Switched off so that a playing source can only come from PlaySound.
        source->playOnAwake = false;
        functions = &buttons.addComponent<GameButtonFunctions>();
        functions->uISounds = {engine::AudioClip::tone("Click", 0.1, 880),
                               engine::AudioClip::tone("Back", 0.1, 440)};
        // The step lets the components start. No test assigns uIAudioPlayer, so the script has to
        // find the source on its own object.
        player.step();
    }

    engine::HeadlessPlayer player;
    engine::Scene& scene = player.createScene();
    engine::AudioSource* source = nullptr;
    GameButtonFunctions* functions = nullptr;
};

TEST_F(GameButtonFunctionsTest, OpensAndClosesPanels) {
    SceneObject& panel = scene.createObject("Panel");
    panel.setActive(false);
    functions->OpenMenu(panel);
    EXPECT_TRUE(panel.activeSelf());
    functions->CloseMenu(panel);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(GameButtonFunctionsTest, PlaysTheChosenClickOnItsOwnSourceAndIgnoresUnknownIndices) {
    EXPECT_EQ(functions->uIAudioPlayer.get(), source);
    functions->PlaySound(1);
    EXPECT_EQ(source->clip, functions->uISounds[1]);
    EXPECT_TRUE(source->isPlaying());

    // The two indices lie just outside the valid range of 0 to 1. The clip chosen before has to
    // stay in place.
    for (int unknown : {-1, 2}) {
        functions->PlaySound(unknown);
        EXPECT_EQ(source->clip, functions->uISounds[1]) << unknown;
    }
    EXPECT_TRUE(player.engine().log().contains("No UI sound 2", engine::LogLevel::Warning));
}

// Counts frames of a routine waiting on scaled time, and of an animator on unscaled time.
class ClockWatcher : public engine::Component {
public:
    int scaledTicks = 0;
    void onStart() override { startRoutine(Tick()); }
    engine::Routine Tick() {
        while (true) {
            // So short a wait ends within a few frames, which makes three steps enough to see the
            // count grow.
            co_await engine::seconds(0.01);
            ++scaledTicks;
        }
    }
};

TEST_F(GameButtonFunctionsTest, TimeScaleZeroStopsScaledRoutinesWhileUnscaledAnimatorsGoOn) {
    SceneObject& watcherObject = scene.createObject("Watcher");
    auto& watcher = watcherObject.addComponent<ClockWatcher>();
    auto& panel = watcherObject.addComponent<Animator>(panelController());
    // Without this the animator would stand still together with the routine at time scale 0.
    panel.updateMode = Animator::UpdateMode::UnscaledTime;
    player.step(3);

    functions->SetTimeScale(0);
    // Read after time has stopped, so any later tick would be a routine running on the wrong
    // clock.
    const int ticks = watcher.scaledTicks;
    const float panelTime = panel.playbackTime();
    player.step(10);
    EXPECT_EQ(player.engine().time().timeScale(), 0);
    EXPECT_EQ(watcher.scaledTicks, ticks);
    EXPECT_GT(panel.playbackTime(), panelTime);

    // The same routine has to continue from its wait; nothing restarts it.
    functions->SetTimeScale(1);
    player.step(3);
    EXPECT_GT(watcher.scaledTicks, ticks);
}

// The pause controller with its five panels, each an object with the panel animator.
class TestPauseScriptTest : public ::testing::Test {
protected:
    // Builds the panels in the state a scene would hold them in: the darkening layer and the mask
    // start inactive, so the tests can see the controller activate them. All references are set
    // before the step that starts the controller.
    TestPauseScriptTest() {
        SceneObject& ui = scene.createObject("PauseUI");
        panels = &ui.addComponent<TestPauseUIScript>();
        panels->pauseMenu = &panel(ui, "PauseMenu", true);
        panels->screenDarken = &panel(ui, "ScreenDarken", false);
        panels->scanLossUI = &panel(ui, "ScanLoss", true);
        panels->scanLossBufferIndicator = &panel(ui, "BufferBar", true);
        panels->pauseMenuMask = &panel(ui, "PauseMenuMask", false);
        controller = &scene.createObject("PauseController").addComponent<TestPauseScript>();
        controller->pauseControllerUI = panels;
        player.step();
    }

    Animator& panel(SceneObject& parent, const char* name, bool active) {
        SceneObject& object = parent.createChild(name);
        auto& animator = object.addComponent<Animator>(panelController());
        animator.updateMode = Animator::UpdateMode::UnscaledTime;
        // Set after the animator is added and configured, so an inactive panel is complete when
        // the controller activates it.
        object.setActive(active);
        return animator;
    }

    double timeScale() { return player.engine().time().timeScale(); }
    bool menuUp() { return panels->pauseMenu->getBool(pause_panel::kMenuUp); }
    bool scanLossUp() { return panels->scanLossUI->getBool(pause_panel::kMenuUp); }
    bool darkened() { return panels->screenDarken->getBool(pause_panel::kFadeIn); }
    bool shrinking() { return panels->scanLossBufferIndicator->getBool(pause_panel::kShrink); }
    // The mask is judged by whether its object is active, unlike the other panels, whose animator
    // booleans tell whether they are up.
    bool masked() { return panels->pauseMenuMask->object().activeSelf(); }

    engine::HeadlessPlayer player;
    engine::Scene& scene = player.createScene();
    TestPauseUIScript* panels = nullptr;
    TestPauseScript* controller = nullptr;
};

TEST_F(TestPauseScriptTest, PauseButtonTogglesTheGameAndItsPanel) {
    controller->ButtonPause();
    EXPECT_TRUE(TestPauseScript::isPaused);
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(menuUp());
    EXPECT_TRUE(panels->screenDarken->object().activeSelf());
    EXPECT_TRUE(darkened());

    controller->ButtonPause();
    EXPECT_FALSE(TestPauseScript::isPaused);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(menuUp());
    EXPECT_FALSE(darkened());
    // The darkening layer is lowered through its boolean and stays active, since an inactive
    // object could not show the fade.
    EXPECT_TRUE(panels->screenDarken->object().activeSelf());
}

TEST_F(TestPauseScriptTest, ScanLossWhileRunningWaitsThenResumesByItselfAfterTheBuffer) {
    controller->ScanLoss();
    EXPECT_EQ(timeScale(), 0);
    EXPECT_FALSE(controller->isScanning);
    // Records that the game was running when the page was lost, which decides whether regaining
    // the page resumes it.
    EXPECT_FALSE(controller->wasPaused);
    EXPECT_TRUE(scanLossUp());
    EXPECT_TRUE(shrinking());
    // The buffer lasts 2.5 seconds, so a one-second shrink has to play at 1 / 2.5 = 0.4.
    EXPECT_FLOAT_EQ(panels->scanLossBufferIndicator->speed, 0.4f);
    EXPECT_TRUE(darkened());

    // The two waits end at 2.4 and 2.6 seconds, on either side of the 2.5 second buffer.
    player.runSeconds(2.4);
    EXPECT_EQ(timeScale(), 0) << "the buffer runs on real time while the game stands still";
    player.runSeconds(0.2);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(TestPauseScript::isPaused);
    EXPECT_TRUE(controller->isScanning);
    EXPECT_FALSE(scanLossUp());
    EXPECT_FALSE(shrinking());
    EXPECT_FALSE(darkened());
    EXPECT_FALSE(menuUp());
}

TEST_F(TestPauseScriptTest, ScanLossWhileUserPausedMasksThePausePanelAndAGainKeepsThePause) {
    // The user's pause comes first, so ScanLoss finds the game already paused and remembers it in
    // wasPaused.
    controller->ButtonPause();
    controller->ScanLoss();
    EXPECT_TRUE(controller->wasPaused);
    EXPECT_TRUE(scanLossUp());
    EXPECT_TRUE(masked());
    // The mask is active while its fade boolean is still false, so activity and fade are separate
    // signals.
    EXPECT_FALSE(panels->pauseMenuMask->getBool(pause_panel::kFadeIn));

    // One second stays inside the buffer, so the page is regained before the game would resume by
    // itself.
    player.runSeconds(1);
    controller->ScanGain();
    EXPECT_FALSE(scanLossUp());
    EXPECT_FALSE(shrinking());
    EXPECT_FALSE(masked());
    EXPECT_TRUE(menuUp());
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(TestPauseScript::isPaused);

    // Goes past the moment the buffer would have run out. A countdown that was hidden but not
    // cancelled would resume the game here.
    player.runSeconds(3);
    EXPECT_EQ(timeScale(), 0) << "a gained page leaves the user's pause alone";
    EXPECT_TRUE(menuUp());
}

// The counterpart of the test above: no user pause came before the loss, so the same ScanGain call
// starts time again.
TEST_F(TestPauseScriptTest, ScanGainWithinTheBufferResumesARunningGame) {
    controller->ScanLoss();
    player.runSeconds(1);
    controller->ScanGain();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(scanLossUp());
    EXPECT_FALSE(darkened());
}

TEST_F(TestPauseScriptTest, ABufferRunningOutAfterAUserPauseLowersEveryPanel) {
    controller->ButtonPause();
    controller->ScanLoss();
    // Without a ScanGain the buffer runs to its end at 2.5 seconds, and that end also lifts the
    // pause the user had set.
    player.runSeconds(2.6);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(TestPauseScript::isPaused);
    EXPECT_FALSE(scanLossUp());
    EXPECT_FALSE(masked());
    EXPECT_FALSE(menuUp());
    EXPECT_FALSE(darkened());
}

TEST(MatchItPauseControllerTest, OpeningTheDivazIzPausePanelByAnyRouteStopsTheBoardJudgingTaps) {
    engine::HeadlessPlayer player;
    engine::Scene& scene = player.createScene();
    auto& board = scene.createObject("Board").addComponent<MatchItGameManager>();
    SceneObject& panel = scene.createObject("PausePanel");
    // Inactive while the controller is added, so its manager is assigned before the panel is first
    // enabled.
    panel.setActive(false);
    panel.addComponent<MatchItPauseController>().manager = &board;
    player.step();

    // Covers a panel opened while time runs and one opened after time has already stopped; the
    // board has to stop in both cases.
    for (double timeScale : {1.0, 0.0}) {
        // Raised again for each round, because the round before left it false.
        board.gamePlaying = true;
        player.engine().time().setTimeScale(timeScale);
        panel.setActive(true);
        EXPECT_FALSE(board.gamePlaying) << "time scale " << timeScale;
        panel.setActive(false);
    }
}

TEST(AndroidBackButtonScriptTest, TheBackKeyClicksTheExitButtonOncePerPressUnlessTheKeyboardIsUp) {
    engine::HeadlessPlayer player;
    engine::Scene& scene = player.createScene();
    auto& exit = scene.createObject("ExitButton").addComponent<engine::Button>();
    int clicks = 0;
    exit.onClick.add([&clicks] { ++clicks; });
    scene.createObject("BackKey").addComponent<AndroidBackButtonScript>().exitButton = &exit;
    SceneObject& field = scene.createObject("Field");
    player.step();
    engine::Input& input = player.engine().system<engine::Input>();

    input.pressKey(engine::KeyCode::Escape);
    // Several frames pass with the key down, so a script that reacted to the held state would
    // click more than once.
    player.step(5);  // held down: still one press
    input.releaseKey(engine::KeyCode::Escape);
    player.step();
    EXPECT_EQ(clicks, 1);

    auto& keyboard = player.engine().system<engine::OnScreenKeyboard>();
    // The keyboard needs an object to type for; a button on a separate object serves, so its
    // clicks are not counted.
    keyboard.show(field.addComponent<engine::Button>());
    input.tapKey(engine::KeyCode::Escape);
    player.step(2);
    EXPECT_EQ(clicks, 1) << "the key is left to the keyboard";

    keyboard.hide();
    // The same tap works again once the keyboard is hidden, so the earlier one was ignored and not
    // saved up for later.
    input.tapKey(engine::KeyCode::Escape);
    player.step(2);
    EXPECT_EQ(clicks, 2);
}

// The inner block destroys the first engine while the game is paused. The flag is static, so
// without a reset the next engine would begin paused.
TEST(TestPauseScriptStatics, APausedFlagDoesNotOutliveItsEngine) {
    {
        engine::HeadlessPlayer player;
        auto& controller = player.createScene().createObject("Pause").addComponent<TestPauseScript>();
        player.step();
        controller.ButtonPause();
        EXPECT_TRUE(TestPauseScript::isPaused);
    }
    engine::HeadlessPlayer next;
    // Read before the new engine has a scene or a controller, so no component of its own can have
    // cleared the flag.
    EXPECT_FALSE(TestPauseScript::isPaused);
}

}  // namespace
