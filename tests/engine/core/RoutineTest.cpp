/*
 * Exercises coroutines started on a component, which wait for scaled or real time, the next frame,
 * a condition or another coroutine, together with the clocks behind those waits. A routine runs to
 * its first wait inside startRoutine, and later player steps resume it. The component records
 * frame numbers and step values, so the tests can tell when each part ran, or that it was dropped
 * before resuming.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/HeadlessPlayer.h"

using namespace engine;

namespace {

class Waiter : public Component {
public:
    // Minus one means not resumed yet, which no real frame number can be mistaken for.
    std::int64_t scaledResumeFrame = -1;
    std::int64_t unscaledResumeFrame = -1;
    std::vector<int> steps;

    Routine WaitScaled(double s) {
        co_await seconds(s);
        scaledResumeFrame = time().frameCount();
    }
    Routine WaitUnscaled(double s) {
        co_await realSeconds(s);
        unscaledResumeFrame = time().frameCount();
    }
    Routine Child() {
        steps.push_back(2);
        co_await nextFrame();
        steps.push_back(3);
    }
    // Steps 1 and 2 run at start, since the child begins at once. The next frame adds 3 and 4,
    // because the child's end resumes this routine in the same frame, and 5 waits for the flag.
    Routine Parent() {
        steps.push_back(1);
        co_await Child();
        steps.push_back(4);
        co_await until([this] { return flag; });
        steps.push_back(5);
    }
    bool flag = false;
};

class RoutineTest : public ::testing::Test {
protected:
    HeadlessPlayer player;  // 35 frames per second
    Scene& scene = player.createScene();
    SceneObject& obj = scene.createObject("Obj");
    Waiter& waiter = obj.addComponent<Waiter>();
};

TEST_F(RoutineTest, ScaledWaitResumesOnTheRightFrameAndNeverWhilePaused) {
    player.step();
    const auto startFrame = player.engine().time().frameCount();
    waiter.startRoutine(waiter.WaitScaled(0.5));
    waiter.startRoutine(waiter.WaitUnscaled(0.5));
    // 17 frames come to about 0.486 s, so neither wait is over yet.
    player.step(17);
    EXPECT_EQ(waiter.scaledResumeFrame, -1);
    player.step(1);
    EXPECT_EQ(waiter.scaledResumeFrame, startFrame + 18);  // 18 frames of 1/35 s >= 0.5 s
    EXPECT_EQ(waiter.unscaledResumeFrame, startFrame + 18);

    waiter.scaledResumeFrame = waiter.unscaledResumeFrame = -1;
    player.engine().time().setTimeScale(0);
    const auto pausedFrame = player.engine().time().frameCount();
    waiter.startRoutine(waiter.WaitScaled(0.5));
    waiter.startRoutine(waiter.WaitUnscaled(0.5));
    player.step(200);
    EXPECT_EQ(waiter.scaledResumeFrame, -1);
    // The real-time wait ignores the time scale and still takes 18 frames, while the scaled one
    // has not moved after 200.
    EXPECT_EQ(waiter.unscaledResumeFrame, pausedFrame + 18);
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndChildRoutinesResumeTheirParent) {
    waiter.startRoutine(waiter.Parent());
    EXPECT_EQ(waiter.steps, (std::vector<int>{1, 2}));
    player.step();
    EXPECT_EQ(waiter.steps, (std::vector<int>{1, 2, 3, 4}));
    player.step(3);
    // The condition is still false, so three more frames add nothing.
    EXPECT_EQ(waiter.steps.size(), 4u);
    waiter.flag = true;
    player.step();
    EXPECT_EQ(waiter.steps, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(player.engine().routines().count(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWhenTheirObjectIsDeactivatedOrDestroyed) {
    waiter.startRoutine(waiter.WaitScaled(0.1));
    // Deactivation drops the routine at once, without a step, and reactivating the object does not
    // bring it back.
    obj.setActive(false);
    EXPECT_EQ(player.engine().routines().count(), 0u);
    obj.setActive(true);
    player.runSeconds(1);
    EXPECT_EQ(waiter.scaledResumeFrame, -1);

    // Starting on an inactive object does nothing.
    obj.setActive(false);
    EXPECT_FALSE(waiter.startRoutine(waiter.WaitScaled(0.1)));
    obj.setActive(true);

    waiter.startRoutine(waiter.Parent());
    player.engine().destroy(obj);
    // Destruction takes effect at the end of the frame, so the routine count is checked only after
    // a step.
    player.step();
    EXPECT_EQ(player.engine().routines().count(), 0u);
}

TEST_F(RoutineTest, StopOneOrAll) {
    auto first = waiter.startRoutine(waiter.WaitScaled(0.1));
    waiter.startRoutine(waiter.WaitUnscaled(0.1));
    // The handle ends just this one routine; the other on the same component runs on.
    waiter.stopRoutine(first);
    player.runSeconds(0.5);
    EXPECT_EQ(waiter.scaledResumeFrame, -1);
    EXPECT_NE(waiter.unscaledResumeFrame, -1);
    waiter.startRoutine(waiter.WaitScaled(0.1));
    waiter.startRoutine(waiter.Parent());
    waiter.stopAllRoutines();
    EXPECT_EQ(player.engine().routines().count(), 0u);
}

TEST(TimeTest, ClocksAndFixedSteps) {
    HeadlessPlayer player;
    struct Counter : Component {
        int steps = 0;
        void onPhysicsStep() override { ++steps; }
    };
    auto& counter = player.createScene().createObject("C").addComponent<Counter>();
    player.step(35);  // one second: 50 fixed steps of 0.02 s
    // 50 fixed steps spread over 35 frames means that some frames run one step and others two, so
    // the remainder must carry over between frames.
    EXPECT_EQ(counter.steps, 50);
    EXPECT_NEAR(player.engine().time().time(), 1.0, 1e-9);
    player.engine().time().setTimeScale(0);
    player.step(35);
    EXPECT_EQ(counter.steps, 50);
    EXPECT_NEAR(player.engine().time().time(), 1.0, 1e-9);
    // The paused second adds to this clock only: 70 frames of 1/35 s make 2 s.
    EXPECT_NEAR(player.engine().time().unscaledTime(), 2.0, 1e-9);
    player.engine().step(5.0);  // a long stall counts as a third of a second
    EXPECT_NEAR(player.engine().time().unscaledDeltaTime(), 1.0 / 3.0, 1e-9);
}

}  // namespace
