/*
 * Lands the platformer's hero on platform 0, touches the screen through simulated fingers, and
 * checks his vertical speed, the gravity on him, the jump sound and the puffs his landings leave.
 * Height is the z axis, so rise() and gravity() both read z. Touches take effect only as frames
 * run, so each press or release is followed by steps() before anything is read. Where two speeds
 * are compared, an extra step comes before the first reading, so that the difference covers one
 * uniform step.
 */
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/platformer/PlatformerFixture.h"

namespace platformer_test {
namespace {

using engine::Vec2;

// The page shown with time running but no run started: the platforms rest, and the hero drops
// onto platform 0 and can jump about on it.
class RanchDarioTest : public PlatformerFixture {
protected:
    // Must lie outside the button that addLowButton() makes, while kLowButton must lie inside it.
    static constexpr Vec2 kOpenSky{540, 1500};
    static constexpr Vec2 kLowButton{540, 300};
    static constexpr float kStep = static_cast<float>(engine::Time::kFixedDeltaTime);

    // Showing the page stops the clock, so the time scale is set only afterwards; in the other
    // order nothing would move.
    RanchDarioTest() {
        showPage();
        clock().setTimeScale(1);
    }

    // Tests the condition before each frame, so no frame runs if it already holds. The assertion
    // evaluates it once more, so it must have no side effects. A failure leaves only this
    // function; the calling test goes on.
    void waitUntil(const std::function<bool()>& condition, int limit = 300) {
        for (int i = 0; i < limit && !condition(); ++i) steps();
        ASSERT_TRUE(condition());
    }
    // The reset clears canAirJump and a landing sets it, so waiting for both flags gives each test
    // a hero with both jumps to spend.
    void land() {
        waitUntil([&] { return darioScript->isGrounded && darioScript->canAirJump; });
    }
    // A tap: the finger goes down in one frame and up in the next.
    void tapAt(Vec2 point = kOpenSky) {
        // On return only the frame with the finger down has run; the lift is seen by the next
        // steps().
        input().tap(point);
        steps();
    }
    float rise() const { return controller.darioRigidbody->velocity().z; }
    float gravity() const { return dario.getComponent<engine::ConstantForce>()->force().z; }
    // Counts direct children only, and skips a puff already marked for destruction though still
    // attached.
    std::vector<SceneObject*> puffsOn(const SceneObject& platformObject) const {
        std::vector<SceneObject*> puffs;
        for (SceneObject* child : platformObject.children())
            if (child->getComponent<RanchLandingPuff>() && !child->destroyPending()) puffs.push_back(child);
        return puffs;
    }
    void addLowButton() {
        SceneObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        canvas.addComponent<engine::RectTransform>();
        SceneObject& button = canvas.createChild("PauseButton");
        auto& rect = button.addComponent<engine::RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 0.3f};
        // With no extra size the rect is just the area between its anchors: the full width and the
        // lowest 30% of the canvas.
        rect.sizeDelta = {0, 0};
        button.addComponent<engine::Image>();
        button.addComponent<engine::Button>();
    }
};

TEST_F(RanchDarioTest, AGroundJumpThenOneAirJumpAndNoThird) {
    land();
    const auto plays = jumpSound->playId();
    tapAt();
    EXPECT_FLOAT_EQ(rise(), darioScript->initialJumpSpeed);
    EXPECT_FLOAT_EQ(jumpSound->pitch, RanchDarioScript::kGroundJumpPitch);
    EXPECT_GT(jumpSound->playId(), plays);
    EXPECT_TRUE(darioScript->canAirJump) << "a ground jump keeps the air jump";
    // He still counts as grounded just after take-off; a tap too soon would be another ground jump
    // and not the air jump.
    waitUntil([&] { return !darioScript->isGrounded; });

    tapAt();
    EXPECT_FLOAT_EQ(rise(), darioScript->initialJumpSpeed) << "the air jump starts from a standstill";
    EXPECT_FLOAT_EQ(jumpSound->pitch, RanchDarioScript::kAirJumpPitch);
    EXPECT_FALSE(darioScript->canAirJump);
    steps(3);

    const auto playsBefore = jumpSound->playId();
    // Taken in the air with both jumps spent: a third jump would put the speed back to
    // initialJumpSpeed, whereas gravity alone makes it smaller.
    const float before = rise();
    tapAt();
    EXPECT_LT(rise(), before) << "a third tap in the air does nothing; he keeps falling";
    EXPECT_EQ(jumpSound->playId(), playsBefore);

    land();
    EXPECT_TRUE(darioScript->canAirJump) << "landing gives the air jump back";
}

TEST_F(RanchDarioTest, InfiniteJumpJumpsOnEveryTapAsFromTheGround) {
    darioScript->canInfiniteJump = true;
    steps(5);  // falling from the start, nowhere near a platform
    ASSERT_FALSE(darioScript->isGrounded);
    for (int tap = 0; tap < 3; ++tap) {
        SCOPED_TRACE(tap);
        tapAt();
        EXPECT_FLOAT_EQ(rise(), darioScript->initialJumpSpeed);
        EXPECT_FLOAT_EQ(jumpSound->pitch, RanchDarioScript::kGroundJumpPitch);
        // He has not landed since the reset, so the flag was never set: these jumps neither need
        // it nor grant it.
        EXPECT_FALSE(darioScript->canAirJump);
        // Lets the speed drift away from initialJumpSpeed, so that the next exact match can only
        // come from a new jump.
        steps(4);
    }
}

TEST_F(RanchDarioTest, ATapOnAButtonDoesNotJump) {
    addLowButton();
    land();
    tapAt(kLowButton);
    steps();
    EXPECT_FALSE(darioScript->isJumping);
    EXPECT_NEAR(rise(), 0, 0.5f);
    EXPECT_TRUE(darioScript->isGrounded);
    // The same tap off the button does jump, which shows that the button held back the first one
    // and not some other state.
    tapAt(kOpenSky);
    EXPECT_FLOAT_EQ(rise(), darioScript->initialJumpSpeed);
}

TEST_F(RanchDarioTest, HoldingPushesUnderJumpGravityUntilJumpTimeThenFalls) {
    land();
    input().pressFinger(1, kOpenSky);
    steps();
    ASSERT_TRUE(darioScript->isJumping);
    // The first step sets the launch speed; this one moves past it, so that the difference below
    // holds only push and gravity.
    steps();
    float before = rise();
    steps();
    EXPECT_NEAR(rise() - before, (darioScript->jumpSpeed - darioScript->jumpGravity) * kStep, 1e-4f)
        << "one push per step against the lighter gravity";
    EXPECT_FLOAT_EQ(gravity(), -darioScript->jumpGravity);

    // One step beyond jumpTime, so that a step which sees the time as over has surely run.
    waitUntil([&] { return clock().time() > darioScript->jumpStartTime + darioScript->jumpTime + kStep; });
    EXPECT_FALSE(darioScript->isJumping);
    EXPECT_FLOAT_EQ(gravity(), -darioScript->fallGravity);
    before = rise();
    steps();
    EXPECT_LT(rise(), before);
    input().releaseFinger(1);
    steps();
}

TEST_F(RanchDarioTest, LiftingTheFingerEarlyFallsFromTheNextStep) {
    land();
    input().pressFinger(1, kOpenSky);
    steps(5);
    EXPECT_FLOAT_EQ(gravity(), -darioScript->jumpGravity);
    input().releaseFinger(1);
    // The release is noticed in this step; the next is the first to run wholly under fall gravity,
    // and that is the one measured.
    steps();
    const float before = rise();
    steps();
    EXPECT_FLOAT_EQ(gravity(), -darioScript->fallGravity);
    EXPECT_NEAR(rise() - before, -darioScript->fallGravity * kStep, 1e-4f) << "no push any more";
}

TEST_F(RanchDarioTest, AFingerPutDownAfterTheAirJumpDoesNotLiftHimFurther) {
    land();
    tapAt();
    waitUntil([&] { return !darioScript->isGrounded; });
    tapAt();
    ASSERT_FALSE(darioScript->canAirJump);
    steps();  // the finger that jumped lifts: the last touch on the screen ends
    EXPECT_FALSE(darioScript->isJumping);
    // Within the jump time a finger goes down again and stays: no jump is left, so nothing pushes.
    input().pressFinger(1, kOpenSky);
    // Two steps let the new touch be seen before the measured one, which would show a push if the
    // touch gave any.
    steps(2);
    const float before = rise();
    steps();
    EXPECT_FLOAT_EQ(gravity(), -darioScript->fallGravity);
    EXPECT_NEAR(rise() - before, -darioScript->fallGravity * kStep, 1e-4f) << "no push";
    input().releaseFinger(1);
    steps();
}

TEST_F(RanchDarioTest, TwoFingersHeldPushTwicePerStep) {
    land();
    input().pressFinger(1, kOpenSky);
    input().pressFinger(2, kOpenSky + Vec2{100, 0});
    steps(2);
    const float before = rise();
    steps();
    // Each held finger adds its own jumpSpeed, but gravity counts once.
    EXPECT_NEAR(rise() - before, (2 * darioScript->jumpSpeed - darioScript->jumpGravity) * kStep, 1e-4f);
    input().releaseFinger(1);
    input().releaseFinger(2);
    steps();
}

TEST_F(RanchDarioTest, EachLandingLeavesOnePuffThatRidesWithThePlatformAndGoes) {
    land();
    const std::vector<SceneObject*> puffs = puffsOn(platform(0));
    ASSERT_EQ(puffs.size(), 1u);
    const SceneObject& puff = *puffs.front();
    // The platform's position is its centre; 0.25 up is its top face.
    const Vec3 platformTop = platform(0).transform().position() + Vec3{0, 0, 0.25f};
    EXPECT_NEAR(puff.transform().position().x, darioPosition().x, 0.5f);
    EXPECT_NEAR(puff.transform().position().z, platformTop.z, 0.1f);
    // World scale, since a child takes on its platform's stretch: equal x and y mean the puff has
    // evened it out.
    const Vec3 scale = puff.transform().lossyScale();
    EXPECT_NEAR(scale.x, scale.y, 1e-3f) << "round, however wide the platform";

    // A Ref turns false once its object is destroyed, so it can still be asked after the puff is
    // gone, when the plain pointer and reference must not be used.
    const engine::Ref<SceneObject> watched(puffs.front());
    const float puffX = puff.transform().position().x;
    const float platformX = platform(0).transform().position().x;
    platformScript(0).LaunchPlatform(2);
    steps(5);
    ASSERT_TRUE(watched);
    // Compares distances travelled, not positions, as the puff need not sit at the platform's
    // centre.
    EXPECT_NEAR(watched->transform().position().x - puffX, platform(0).transform().position().x - platformX,
                1e-4f);
    EXPECT_LT(watched->transform().position().x, puffX);
    steps(60);
    EXPECT_FALSE(watched) << "the puff removes itself";
    EXPECT_TRUE(puffsOn(platform(0)).empty()) << "standing still makes no more puffs";
}

}  // namespace
}  // namespace platformer_test
