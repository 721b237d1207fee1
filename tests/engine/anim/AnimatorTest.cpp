/*
 * Tests the animator's state machine, events, tracks and enabling, by stepping a headless player
 * in fixed frames. A test describes states, transitions and parameters in a controller, hands it
 * to makeAnimator and then changes parameters or calls play. Results are read from the current
 * state's name and normalised time, from counters raised by event callbacks, and from the values
 * that tracks write to objects. Frame counts carry the meaning here, since they decide how far a
 * state has advanced when it is checked.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Idle loops; the "Jump" trigger leads to Jump, which returns to Idle when it ends.
AnimatorController jumpController() {
    AnimatorController c;
    // The trigger is used up by the transition that takes it, while the bool keeps its value until
    // it is set again.
    c.parameters = {{"Jump", AnimatorParameterType::Trigger}, {"Open", AnimatorParameterType::Bool}};
    c.states = {{"Idle", 1, true}, {"Jump", 0.5f, false}, {"Opened", 1, false}};
    // A transition names its source, its target and its conditions. Jump to Idle has no condition
    // and waits for exit time 1, the end of the state, which is 0.5 s or five frames. An empty
    // source name stands for any state.
    c.transitions = {
        {"Idle", "Jump", {{AnimatorConditionMode::If, "Jump"}}},
        {"Jump", "Idle", {}, true, 1},
        {"", "Opened", {{AnimatorConditionMode::If, "Open"}}},
    };
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    // With frames of 0.1 s a frame count reads as tenths of a second.
    AnimatorTest() { player.setFrameDuration(0.1); }

    // Takes the controller by value and shares it as const, so a test has to fill it in first:
    // later changes to its own variable do not reach the animator.
    Animator& makeAnimator(AnimatorController controller) {
        return scene.createObject("Animated").addComponent<Animator>(
            std::make_shared<const AnimatorController>(std::move(controller)));
    }

    HeadlessPlayer player;
    Scene& scene = player.createScene();
};

TEST_F(AnimatorTest, TriggerIsConsumedByOneTransitionOnly) {
    Animator& animator = makeAnimator(jumpController());
    player.step();
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo().isName("Idle"));

    animator.setTrigger("Jump");
    player.step();
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo().isName("Jump"));
    EXPECT_FALSE(animator.isTriggerSet("Jump"));

    // Back in Idle after the jump ends, and no second jump: the trigger was used up.
    player.step(6);
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo().isName("Idle"));
    player.step(10);
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo().isName("Idle"));

    // Set while no transition can use it, it waits for one.
    animator.setTrigger("Jump");
    player.step();
    ASSERT_TRUE(animator.getCurrentAnimatorStateInfo().isName("Jump"));
    // Sets the trigger by hash instead of by name while Jump is running. The one way out of Jump
    // does not ask for the trigger, so it stays set.
    animator.setTrigger(Animator::stringToHash("Jump"));
    player.step();
    EXPECT_TRUE(animator.isTriggerSet("Jump"));
    // The running jump is 0.1 s old and ends about four frames from here, which leaves time for
    // Idle to take the waiting trigger and start the second jump.
    player.step(5);
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo().isName("Jump")) << "the waiting trigger jumped again";
    EXPECT_FALSE(animator.isTriggerSet("Jump"));

    // A reset trigger is gone.
    player.step(6);
    animator.setTrigger("Jump");
    // Must come before the next step, in which Idle would otherwise take the trigger.
    animator.resetTrigger("Jump");
    player.step();
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo().isName("Idle"));
}

TEST_F(AnimatorTest, AnyStateBoolTransitionAndUnknownNames) {
    Animator& animator = makeAnimator(jumpController());
    // Stays true for the whole test, so the condition of the any-state transition also holds in
    // the frames after Opened has been entered.
    animator.setBool("Open", true);
    animator.setBool("NoSuchParameter", true);  // ignored
    player.step();
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo().isName("Opened"));
    player.step(3);  // no re-entry into the state it is in
    // Three frames of 0.1 s on a 1 s state give 0.3; entering Opened anew in each frame would have
    // kept the time near 0.
    EXPECT_NEAR(animator.getCurrentAnimatorStateInfo().normalizedTime, 0.3f, 1e-4f);
    EXPECT_FALSE(animator.getBool("NoSuchParameter"));

    // An unknown state name leaves a warning in the log and the current state as it was.
    animator.play("Nowhere");
    EXPECT_TRUE(player.engine().log().contains("Nowhere", LogLevel::Warning));
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo().isName("Opened"));
}

// One row of AnimatorEventTest: how a single state with a single event is played, and how often
// the event must fire.
struct EventCase {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    float speed;
    Animator::UpdateMode mode;
    // Affects the Normal mode alone; UnscaledTime advances even when this is 0.
    double timeScale;
    bool loop;
    // Normalised, from 0 at the start of the state to 1 at its end. The state lasts 1 s, so at
    // speed 1 it equals seconds.
    float eventTime;
    int frames;  // of 0.1 s, on a 1 s state
    int expected;
};

class AnimatorEventTest : public AnimatorTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimatorEventTest, FiresOncePerPass) {
    const EventCase& c = GetParam();
    AnimatorController controller;
    int fired = 0;
    // The event's name is left empty because its callback is given directly. The callback captures
    // fired by reference and counts in the test's own variable.
    controller.states = {{"Cycle", 1, c.loop, 1, {{c.eventTime, "", [&] { ++fired; }}}}};
    Animator& animator = makeAnimator(controller);
    animator.speed = c.speed;
    animator.updateMode = c.mode;
    player.engine().time().setTimeScale(c.timeScale);
    player.step(c.frames);
    EXPECT_EQ(fired, c.expected);
}

// At speed 1, 22 frames cover 2.2 s and pass 0.5 and 1.5, so the event fires twice; at speed 2
// they cover 4.4 loops and it fires four times. Speed 24 covers 2.4 loops in a single frame and
// must still fire for both passes. An event at time 0 fires on entry even if time stands still,
// but not again in later frames. Without looping, an event at 1 fires once when the end is
// reached, although the state is then held there.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorEventTest,
    ::testing::Values(EventCase{"Speed1", 1, Animator::UpdateMode::Normal, 1, true, 0.5f, 22, 2},
                      EventCase{"Speed2", 2, Animator::UpdateMode::Normal, 1, true, 0.5f, 22, 4},
                      EventCase{"Speed0", 0, Animator::UpdateMode::Normal, 1, true, 0.5f, 22, 0},
                      EventCase{"Speed0AtEntryTime", 0, Animator::UpdateMode::Normal, 1, true, 0, 22, 1},
                      EventCase{"SeveralLoopsInOneFrame", 24, Animator::UpdateMode::Normal, 1, true, 0.5f, 1, 2},
                      EventCase{"ScaledStopsAtTimeScale0", 1, Animator::UpdateMode::Normal, 0, true, 0.5f, 22, 0},
                      EventCase{"UnscaledRunsAtTimeScale0", 1, Animator::UpdateMode::UnscaledTime, 0, true, 0.5f, 22, 2},
                      EventCase{"NoLoopFiresOnce", 1, Animator::UpdateMode::Normal, 1, false, 0.5f, 22, 1},
                      EventCase{"NoLoopEventAtEnd", 1, Animator::UpdateMode::Normal, 1, false, 1, 22, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, EventsBoundByNameAndPlayFromNormalisedTime) {
    AnimatorController controller;
    // The event has a name and no callback of its own, so it is served by the handler that
    // bindEvent registers for that name.
    controller.states = {{"Idle", 1, true}, {"Wave", 2, false, 1, {{0.5f, "PlaySound", nullptr}}}};
    Animator& animator = makeAnimator(controller);
    int sounds = 0;
    animator.bindEvent("PlaySound", [&] { ++sounds; });

    // Wave lasts 2 s, so a frame adds 0.05: the time goes from 0.42 to 0.47 and then 0.52, passing
    // the event at 0.5 in the second frame.
    animator.play("Wave", 0, 0.42f);  // 0.16 s before the event
    player.step();
    EXPECT_EQ(sounds, 0);
    player.step();
    EXPECT_EQ(sounds, 1);
    const AnimatorStateInfo info = animator.getCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.isName("Wave"));
    EXPECT_NEAR(info.normalizedTime, 0.52f, 1e-4f);

    // Playing the state it is already in without a time keeps going; with a time it jumps.
    animator.play("Wave");
    EXPECT_NEAR(animator.getCurrentAnimatorStateInfo().normalizedTime, 0.52f, 1e-4f);
    // Twelve frames from the start reach 0.6, past the event at 0.5 once more, so the count rises
    // from 1 to 2.
    animator.play("Wave", -1, 0);
    player.step(12);
    EXPECT_EQ(sounds, 2);
}

TEST_F(AnimatorTest, EventThatSwitchesStateEndsThePass) {
    AnimatorController controller;
    int late = 0;
    // The callback needs the animator, which does not exist until the controller is complete. It
    // captures this pointer by reference, so the pointer has to be set before the first step runs
    // an event.
    Animator* self = nullptr;
    controller.states = {{"A", 1, true, 1, {{0.1f, "", [&] { self->play("B"); }}, {0.2f, "", [&] { ++late; }}}},
                         {"B", 1, true}};
    Animator& animator = makeAnimator(controller);
    self = &animator;
    player.step(3);  // one frame passes both events of A
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo().isName("B"));
    EXPECT_EQ(late, 0);
}

TEST_F(AnimatorTest, TracksMoveTheObjectAndDeactivationResets) {
    AnimatorController controller;
    controller.parameters = {{"Go", AnimatorParameterType::Bool}};
    AnimatorState slide{"Slide", 1, false};
    // A track's path is relative to the animated object: empty means the object itself, and Body
    // its child of that name. Position keys use the vector and colour keys the colour.
    slide.tracks = {{"", TrackProperty::LocalPosition, {{0, {0, 0, 0}}, {1, {10, 0, 0}}}},
                    {"Body", TrackProperty::Color, {{0, {}, Color::white()}, {1, {}, Color::black()}}}};
    controller.states = {{"Rest", 1, true}, slide};
    controller.transitions = {{"Rest", "Slide", {{AnimatorConditionMode::If, "Go"}}}};
    Animator& animator = makeAnimator(controller);
    SpriteRenderer& body = animator.object().createChild("Body").addComponent<SpriteRenderer>();

    animator.setBool("Go", true);
    player.step();     // enters Slide at 0
    player.step(5);    // 0.5 s in
    EXPECT_NEAR(animator.transform().localPosition().x, 5, 1e-3f);
    EXPECT_NEAR(body.color.r, 0.5f, 1e-3f);
    // 1.5 s in total is beyond the 1 s length, and a state that does not loop keeps its last key.
    player.step(10);   // held at the end
    EXPECT_NEAR(animator.transform().localPosition().x, 10, 1e-3f);

    // Applied at once, without a step: a quarter of the way from 0 to 10 is 2.5. After
    // stopPlayback the following frames leave the object there.
    animator.setPlaybackTime(0.25f);
    EXPECT_NEAR(animator.transform().localPosition().x, 2.5f, 1e-3f);
    animator.stopPlayback();
    player.step(3);
    EXPECT_NEAR(animator.transform().localPosition().x, 2.5f, 1e-3f);

    // Hidden and shown again: a fresh animator, back in its default state with default values.
    animator.object().setActive(false);
    animator.object().setActive(true);
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo().isName("Rest"));
    EXPECT_FALSE(animator.getBool("Go"));
    // Deactivating also clears the stop made above, so the animator runs again once it is shown.
    EXPECT_FALSE(animator.isPlaybackStopped());
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsStill) {
    AnimatorController controller;
    controller.states = {{"Cycle", 1, true}};
    Animator& animator = makeAnimator(controller);
    player.step(2);
    animator.setEnabled(false);
    player.step(5);
    // The five frames spent disabled add nothing, and time continues from 0.2 when the animator is
    // enabled, not from the start.
    EXPECT_NEAR(animator.getCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-4f);
    animator.setEnabled(true);
    player.step();
    EXPECT_NEAR(animator.getCurrentAnimatorStateInfo().normalizedTime, 0.3f, 1e-4f);

    // Rewound, stopped and disabled, then enabled and rewound again: it runs from the start.
    animator.setPlaybackTime(0);
    animator.stopPlayback();
    animator.setEnabled(false);
    player.step(4);
    animator.setEnabled(true);
    animator.setPlaybackTime(0);
    player.step(2);
    // Two frames after the second rewind give 0.2: neither the stop nor the four disabled frames
    // have left a trace.
    EXPECT_NEAR(animator.getCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-4f);
}

}  // namespace
