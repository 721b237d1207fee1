/*
 * Checks the rules of placement: the gaps between entering pieces, the ring of background tiles,
 * platforms that are solid from one side only, and the range of rolled values. The constructor
 * leaves time stopped, so tests can put pieces where they want and call the controller's checks
 * directly. A position check returns true when it left the piece alone; otherwise it moves the
 * piece and returns false, and the caller has to check again. WaitToCheck() does that repeating
 * over frames before a platform is launched.
 */
#include <array>

#include "tests/platformer/PlatformerFixture.h"

namespace platformer_test {
namespace {

// The page shown and waiting (time stands still), so the checks and steps can be driven by hand.
// Heights below are relative to the origin; the bounds there are -9 and 6.5, the padding 2.
class RanchSpacingTest : public PlatformerFixture {
protected:
    RanchSpacingTest() { showPage(); }

    // Takes x and height relative to the origin, so the tables below can use plain numbers; y is
    // the same for every piece.
    void place(SceneObject& object, float x, float z) {
        object.transform().setPosition(kOrigin + Vec3{x, 3, z});
    }
    float heightOf(const SceneObject& object) const { return object.transform().position().z - kOrigin.z; }
    // Sets only the flag and gives no velocity, so the piece counts as in play yet stays exactly
    // where it was put.
    void setMoving(int index, float x, float z) {
        place(platform(index), x, z);
        platformScript(index).isMoving = true;
    }
    bool checkPlatform(int index) {
        return controller.PlatformPositionCheck(platform(index), controller.platforms);
    }
};

struct SpacingCase {
    const char* name;
    float otherZ;
    float pieceZ;
    float expectedZ;
};

// Going above needs other + 2 <= 6.5, so the other may be at most 4.5; going below needs other - 2
// >= -9, so at least -7. With the other at 4.6, above would be 6.6, so a piece at 4.9 goes down to
// 2.6 although it started higher.
TEST_F(RanchSpacingTest, AnEnteringPlatformMovesAPaddingAboveOrBelowAMovingOne) {
    const std::array<SpacingCase, 8> cases{{
        {"same height: above", 0, 0, 2},
        {"a little above: above", 0, 0.5f, 2},
        {"a little below, room below: below", 0, -0.5f, -2},
        {"other too high for room above: below", 4.6f, 4.9f, 2.6f},
        {"other exactly at the highest that leaves room above: above", 4.5f, 4.5f, 6.5f},
        {"below an other too low for room below: above", -7.5f, -8, -5.5f},
        {"other exactly at the lowest that leaves room below: below", -7, -7.5f, -9},
        {"exactly a padding apart: stays", 0, 2, 2},
    }};
    for (const SpacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        setMoving(0, 5, c.otherZ);
        place(platform(1), 20, c.pieceZ);
        const bool clear = checkPlatform(1);
        EXPECT_NEAR(heightOf(platform(1)), c.expectedZ, 1e-4f);
        // The check must report clear exactly when the case expects no move.
        EXPECT_EQ(clear, c.pieceZ == c.expectedZ);
        EXPECT_TRUE(checkPlatform(1)) << "a moved platform is clear at the next check";
    }
}

// The entering platform stands at x 20 and a reach is 10, so another at 0 is exactly two reaches
// behind and no longer counts, while one at 0.01 does. There is no such limit ahead: even x 60
// counts. Both start at height 1, so one that counts lifts the piece to 3.
TEST_F(RanchSpacingTest, OnlyMovingPlatformsLessThanTwoReachesBehindCount) {
    struct Reach {
        const char* name;
        float otherX;
        bool moving;
        bool counts;
    };
    const std::array<Reach, 5> reaches{{
        {"just under two reaches behind", 20 - 19.99f, true, true},
        {"exactly two reaches behind", 0, true, false},
        {"far ahead", 60, true, true},
        {"not in play", 10, false, false},
        {"beside it", 20, true, true},
    }};
    for (const Reach& r : reaches) {
        SCOPED_TRACE(r.name);
        setMoving(0, r.otherX, 1);
        // Has to follow setMoving(), which always turns the flag on.
        platformScript(0).isMoving = r.moving;
        place(platform(1), 20, 1);
        EXPECT_EQ(checkPlatform(1), !r.counts);
        EXPECT_FLOAT_EQ(heightOf(platform(1)), r.counts ? 3 : 1);
    }
}

// Platform 0 lifts the piece from 0 to 2, which is level with platform 2, so that one lifts it on
// to 4. Tested against its old height of 0 it would seem a full padding away from platform 2 and
// would stop at 2, right beside it.
TEST_F(RanchSpacingTest, LaterPlatformsAreTestedAgainstTheMovedHeight) {
    setMoving(0, 5, 0);
    setMoving(2, 8, 2);
    place(platform(1), 20, 0);
    EXPECT_FALSE(checkPlatform(1));
    EXPECT_FLOAT_EQ(heightOf(platform(1)), 4) << "above platform 0, then above platform 2";
    // A platform in play is in the list it is checked against. Compared with itself it would
    // always be at the same height and be moved again every time.
    platformScript(1).isMoving = true;
    EXPECT_TRUE(checkPlatform(1)) << "itself is not in its way";
}

TEST_F(RanchSpacingTest, APlatformLeavesOneFrameAfterACheckThatMovedNothing) {
    clock().setTimeScale(1);
    setMoving(0, 5, 0);
    place(platform(1), 20, 0);
    platformScript(1).isMoving = true;
    engine::Rigidbody& body = *platform(1).getComponent<engine::Rigidbody>();
    // The first check runs at once inside startRoutine() and moves the platform, so it is not
    // ready yet. The next frame's check finds it clear and marks it ready, and the speed follows
    // one frame after that.
    controller.startRoutine(controller.WaitToCheck(&platform(1), controller.platforms, 1));
    EXPECT_FLOAT_EQ(heightOf(platform(1)), 2);
    EXPECT_FALSE(controller.platformsReadyToLaunch[1]);
    steps();
    EXPECT_TRUE(controller.platformsReadyToLaunch[1]);
    EXPECT_FLOAT_EQ(body.velocity().x, 0);
    steps();
    EXPECT_FLOAT_EQ(body.velocity().x, -controller.launchSpeed);
}

// The bottle's padding is 1.5 and its limit one reach of 10, with the limit itself included,
// unlike the two reaches between platforms. Near the top, 5.5 + 1.5 = 7 would be too high, so it
// goes to 5.5 - 1.5 = 4.
TEST_F(RanchSpacingTest, TheBottleKeepsItsPaddingFromPlatformsWithinOneReach) {
    struct BottleCase {
        const char* name;
        float otherX;
        float otherZ;
        float bottleZ;
        float expectedZ;
    };
    const std::array<BottleCase, 4> cases{{
        {"exactly one reach behind counts", 10, 0, 0.5f, 1.5f},
        {"just beyond one reach does not", 9.99f, 0, 0.5f, 0.5f},
        {"near the top: below", 10, 5.5f, 5.5f, 4},
        {"far ahead counts", 40, 0, -1, -1.5f},
    }};
    for (const BottleCase& c : cases) {
        SCOPED_TRACE(c.name);
        setMoving(0, c.otherX, c.otherZ);
        place(*bottle, 20, c.bottleZ);
        EXPECT_EQ(controller.RanchPositionCheck(controller.platforms), c.bottleZ == c.expectedZ);
        EXPECT_NEAR(heightOf(*bottle), c.expectedZ, 1e-4f);
        EXPECT_FLOAT_EQ(bottle->transform().position().x, kOrigin.x + 20);
    }
}

TEST_F(RanchSpacingTest, ABackgroundTileAtTheFarEdgeJoinsTheRingBehindTheTileBeforeIt) {
    // Set before the run starts, so the tiles get no scroll speed and stay where the test puts
    // them.
    controller.bGScrollSpeed = 0;
    startRun();
    engine::Transform& first = controller.bGTiles[0]->transform();
    engine::Transform& second = controller.bGTiles[1]->transform();
    engine::Transform& third = controller.bGTiles[2]->transform();
    const float edge = kOrigin.x - 25.08f;
    first.setPosition({edge + 0.01f, -6, kOrigin.z});
    // Tile 1 also starts with a wrong y and z, to show that joining the ring restores all three
    // coordinates. Its new x is that of tile 0 plus one tile width: edge + 0.01 + 25.08.
    second.setPosition({edge, 0, 7});
    third.setPosition({edge + 30, -6, kOrigin.z});
    steps();
    EXPECT_FLOAT_EQ(first.position().x, edge + 0.01f) << "not yet at the edge";
    EXPECT_EQ(second.position(), (Vec3{edge + 0.01f + 25.08f, -6, kOrigin.z}));

    // Tile 0 has none before it in the list, so it wraps to the last one, at edge + 30.
    first.setPosition({edge - 1, 4, 4});
    steps();
    EXPECT_EQ(first.position(), (Vec3{edge + 30 + 25.08f, -6, kOrigin.z})) << "tile 0 follows the last tile";
}

// A platform above the hero is switched off whatever his speed. One at least 0.115 below him is
// switched on unless he is rising. In between, the collider keeps its state, so at 0.1 both the on
// and the off case must stay as they were.
TEST_F(RanchSpacingTest, PlatformsAreSolidOnlyBelowAFallingHero) {
    struct OneWay {
        const char* name;
        float rise;
        float platformBelowHero;  // hero height minus platform height
        bool before;
        bool after;
    };
    const std::array<OneWay, 10> cases{{
        {"rising under a platform: off", 1, -0.5f, true, false},
        {"falling under a platform: off", -1, -0.5f, true, false},
        {"standing under a platform: off", 0, -2, true, false},
        {"rising level with it: unchanged", 1, 0, true, true},
        {"rising above it: unchanged", 1, 0.5f, false, false},
        {"falling, exactly the margin above: on", -1, 0.115f, false, true},
        {"falling, well above: on", -1, 2, false, true},
        {"falling, less than the margin above: unchanged off", -1, 0.1f, false, false},
        {"falling, less than the margin above: unchanged on", -1, 0.1f, true, true},
        {"standing still above: on", 0, 0.5f, false, true},
    }};
    // Set by hand instead of calling startRun(), so no launch moves the platforms, and each
    // onPhysicsStep() call below decides exactly one case.
    controller.isPlaying = true;
    engine::BoxCollider& solid = *platform(0).getComponent<engine::BoxCollider>();
    for (const OneWay& c : cases) {
        SCOPED_TRACE(c.name);
        const float heroHeight = darioPosition().z;
        // A negative difference puts the platform above the hero: -0.5 places it half a unit over
        // him.
        platform(0).transform().setPosition({kOrigin.x, 3, heroHeight - c.platformBelowHero});
        controller.darioRigidbody->setVelocity({0, 0, c.rise});
        solid.setEnabled(c.before);
        controller.onPhysicsStep();
        EXPECT_EQ(solid.enabled(), c.after);
    }
    // The last case left him at rest half a unit above the platform, which would turn it on during
    // a run, so staying off shows that isPlaying is respected.
    controller.isPlaying = false;
    solid.setEnabled(false);
    controller.onPhysicsStep();
    EXPECT_FALSE(solid.enabled()) << "nothing switches between runs";
}

TEST_F(RanchSpacingTest, RolledPlatformsStayWithinTheirHeightsAroundTheOrigin) {
    RanchPlatformScript& script = platformScript(1);
    // Rolled values vary, so many rounds are needed to probe the range. The limits of -5 and 5 are
    // the platform's own, narrower than the -9 and 6.5 that the spacing check may use.
    for (int i = 0; i < 200; ++i) {
        script.RollPlatformValues();
        script.AssignPlatformValues();
        ASSERT_GE(heightOf(platform(1)), -5);
        ASSERT_LE(heightOf(platform(1)), 5);
        ASSERT_GE(platform(1).transform().localScale().x, script.minWidth);
        ASSERT_LE(platform(1).transform().localScale().x, script.maxWidth);
        ASSERT_FLOAT_EQ(platform(1).transform().position().x, kOrigin.x + kPlatformEntry.x);
    }
}

}  // namespace
}  // namespace platformer_test
