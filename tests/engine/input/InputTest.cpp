/*
 * Drives the input system through a headless player and checks what it reports about touches, keys
 * and the mouse, frame by frame. The tests queue requests such as a tap or a key press, call
 * player.step(), and then read the state which that frame produced. Phases such as Began last a
 * single frame, so the number of steps between a request and a check is part of what is tested.
 * Two further tests cover the mapping between key names and key codes, and the order of input and
 * physics within a frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/HeadlessPlayer.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    Input& input() { return player.engine().system<Input>(); }
    // Gathers the phase of each listed touch with this id, so a comparison with a one-element list
    // also proves that the finger is not listed twice. A finger that is not touching gives an
    // empty list.
    std::vector<TouchPhase> phasesOf(int fingerId) {
        std::vector<TouchPhase> out;
        for (const Touch& t : input().touches())
            if (t.fingerId == fingerId) out.push_back(t.phase);
        return out;
    }

    // Must stay declared before scene: members are initialised in this order, and scene is created
    // from player.
    HeadlessPlayer player;
    Scene& scene = player.createScene();
};

TEST_F(InputTest, TapBeginsInOneFrameAndEndsInTheNext) {
    input().tap(100, 200);
    EXPECT_EQ(input().touchCount(), 0);  // nothing before the frame's input step
    player.step();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input().getTouch(0).position, (Vec2{100, 200}));
    EXPECT_TRUE(input().anyKey());
    // The second half of the tap arrives without a new request. The ended touch is still listed in
    // this frame, although anyKey() is already false.
    player.step();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(input().anyKey());
    player.step();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, HeldFingerMovesRestsAndLifts) {
    input().pressFinger(3, {10, 10});
    player.step();
    // The delta is the way since the previous frame: (15, 30) minus (10, 10) gives (5, 20).
    input().moveFinger(3, {15, 30});
    player.step();
    const Touch* moved = input().findTouch(3);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->phase, TouchPhase::Moved);
    EXPECT_EQ(moved->deltaPosition, (Vec2{5, 20}));
    // With no new request the finger stays listed, but it becomes Stationary and its delta drops
    // back to zero.
    player.step();
    EXPECT_EQ(input().findTouch(3)->phase, TouchPhase::Stationary);
    EXPECT_EQ(input().findTouch(3)->deltaPosition, (Vec2{}));
    input().cancelFinger(3);
    player.step();
    EXPECT_EQ(phasesOf(3), (std::vector<TouchPhase>{TouchPhase::Canceled}));
}

TEST_F(InputTest, FingersKeepTheOrderTheyWentDownIn) {
    input().pressFinger(7, {1, 1});
    player.step();
    // Finger 2 is pressed before finger 7 is released, and it has the lower id, yet 7 stays at
    // index 0 because it went down a frame earlier. Its Ended entry still takes up that place for
    // one frame; then 2 moves up to index 0.
    input().pressFinger(2, {2, 2});
    input().releaseFinger(7);
    player.step();
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().getTouch(0).fingerId, 7);
    EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input().getTouch(1).fingerId, 2);
    EXPECT_EQ(input().getTouch(1).phase, TouchPhase::Began);
    player.step();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().getTouch(0).fingerId, 2);
}

TEST_F(InputTest, TwoTapsOfOneFingerTakeFourFrames) {
    input().tap(1, 1);
    input().tap(2, 2);
    std::vector<TouchPhase> seen;
    // Both taps are queued before the first step and use the same finger, so the second has to
    // wait until the first has ended. The fifth step adds nothing to seen, which shows that no
    // stray phase follows.
    for (int i = 0; i < 5; ++i) {
        player.step();
        for (const Touch& t : input().touches()) seen.push_back(t.phase);
    }
    EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                             TouchPhase::Ended}));
}

TEST_F(InputTest, KeysGoDownAndUpInSuccessiveFrames) {
    input().tapKey(KeyCode::Escape);
    player.step();
    EXPECT_TRUE(input().getKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input().getKey(KeyCode::Escape));
    EXPECT_TRUE(input().anyKey());
    EXPECT_FALSE(input().getKeyUp(KeyCode::Escape));
    // The release comes one step after the press. getKeyDown() and getKeyUp() are each true for
    // one frame, while getKey() follows the held state.
    player.step();
    EXPECT_FALSE(input().getKeyDown(KeyCode::Escape));
    EXPECT_FALSE(input().getKey(KeyCode::Escape));
    EXPECT_TRUE(input().getKeyUp(KeyCode::Escape));
    player.step();
    EXPECT_FALSE(input().getKeyUp(KeyCode::Escape));
    EXPECT_FALSE(input().anyKey());
}

TEST_F(InputTest, MouseActsAsAFingerWhileItsButtonIsDown) {
    input().setMousePosition({50, 60});
    input().pressMouseButton(0);
    player.step();
    EXPECT_TRUE(input().getMouseButtonDown(0));
    ASSERT_NE(input().findTouch(Input::kMouseFingerId), nullptr);
    EXPECT_EQ(input().findTouch(Input::kMouseFingerId)->phase, TouchPhase::Began);
    // Moving the mouse with the button held reads as a drag of the finger kMouseFingerId.
    input().setMousePosition({70, 60});
    player.step();
    EXPECT_EQ(input().findTouch(Input::kMouseFingerId)->phase, TouchPhase::Moved);
    EXPECT_EQ(input().findTouch(Input::kMouseFingerId)->position, (Vec2{70, 60}));
    input().releaseMouseButton(0);
    player.step();
    EXPECT_TRUE(input().getMouseButtonUp(0));
    EXPECT_EQ(input().findTouch(Input::kMouseFingerId)->phase, TouchPhase::Ended);
}

TEST(KeyCodeNames, KnownAndUnknown) {
    EXPECT_EQ(keyCodeFromName("escape"), KeyCode::Escape);
    // Two names lead to the same key, and case does not matter here. In the other direction a key
    // has one name, so Escape is written as "escape" and not as "back".
    EXPECT_EQ(keyCodeFromName("Back"), KeyCode::Escape);
    EXPECT_EQ(keyCodeFromName("7"), KeyCode::Alpha7);
    EXPECT_EQ(keyCodeFromName("q"), KeyCode::Q);
    EXPECT_EQ(keyCodeFromName("hyperspace"), std::nullopt);
    // every key's name reads back as that key
    for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k)
        EXPECT_EQ(keyCodeFromName(keyCodeName(static_cast<KeyCode>(k))), static_cast<KeyCode>(k)) << k;
    EXPECT_EQ(keyCodeName(KeyCode::Escape), "escape");
}

TEST_F(InputTest, PhysicsStepsSeeTheTouchesOfTheirOwnFrame) {
    // Remembers, for every physics step, the frame it ran in and the phase of finger 4.
    class StepWatcher : public Component {
    public:
        void onPhysicsStep() override {
            const Touch* t = engine().system<Input>().findTouch(4);
            seen.push_back({engine().time().frameCount(), t ? std::optional(t->phase) : std::nullopt});
        }
        std::vector<std::pair<std::int64_t, std::optional<TouchPhase>>> seen;
    };
    // One step is run and its records dropped, so that what remains in seen comes from the two
    // frames of the tap.
    StepWatcher& watcher = scene.createObject("Watcher").addComponent<StepWatcher>();
    player.step();
    watcher.seen.clear();

    input().tap({50, 50}, 4);
    player.step();
    // Read between the two steps, so it is the number of the frame in which the tap began.
    const std::int64_t tapFrame = player.engine().time().frameCount();
    player.step();
    ASSERT_FALSE(watcher.seen.empty());
    // A frame may run several physics steps, so the phase is checked by frame number instead of by
    // index.
    for (const auto& [frame, phase] : watcher.seen)
        EXPECT_EQ(phase, frame == tapFrame ? TouchPhase::Began : TouchPhase::Ended) << frame;
    EXPECT_EQ(watcher.seen.front().first, tapFrame);
}

}  // namespace
