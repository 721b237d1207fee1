/*
 * Tests the bottle, the platforms and the death plane in a run that is already going. The tests
 * move a piece into contact or just past an edge, then step so that physics and scripts respond.
 * No taps are given, so the hero only rides and falls. rock() supplies a body that is not the
 * hero, to tell reactions meant for him from those open to anything.
 */
#include "tests/platformer/PlatformerFixture.h"

namespace platformer_test {
namespace {

// The page shown with time running and the run started.
class RanchPiecesTest : public PlatformerFixture {
protected:
    RanchPiecesTest() {
        showPage();
        startRun();
    }
    // A plain falling ball, tagged as nothing in particular.
    SceneObject& rock(Vec3 position) {
        SceneObject& object = page.createChild("Rock");
        object.transform().setPosition(position);
        object.addComponent<engine::SphereCollider>().setRadius(0.3f);
        // Without gravity the ball falls only at the velocity a test gives it, and otherwise hangs
        // where it was put.
        object.addComponent<engine::Rigidbody>().setUseGravity(false);
        return object;
    }
    Vec3 bottleEntry() const { return bottle->getComponent<RanchBottleScript>()->startingPosition; }
};

TEST_F(RanchPiecesTest, TheBottleCountsOnlyTheHero) {
    auto& catchSound = *bottle->getComponent<engine::AudioSource>();
    // Rock and bottle meet three units above the hero, out of his reach, so only the rock can
    // touch the bottle.
    rock(darioPosition() + Vec3{0, 0, 3});
    bottle->transform().setPosition(darioPosition() + Vec3{0, 0, 3});
    steps(2);
    EXPECT_EQ(controller.score, 0) << "a rock is not the hero";
    EXPECT_EQ(catchSound.playId(), 0u);

    bottle->transform().setPosition(darioPosition());
    steps(2);
    EXPECT_EQ(controller.score, 1);
    EXPECT_EQ(labelAt("Hud/Score").text, "1");
    EXPECT_GT(catchSound.playId(), 0u);
    EXPECT_FLOAT_EQ(bottle->transform().position().x, bottleEntry().x)
        << "back at its entry to come round again";
    // The height may differ on each round, so only its bounds are checked, while x must be the
    // entry exactly.
    EXPECT_GE(bottle->transform().position().z, controller.ranchMinHeight);
    EXPECT_LE(bottle->transform().position().z, controller.ranchMaxHeight);
    EXPECT_FALSE(controller.ranchReadyToLaunch) << "waiting to enter again";
}

TEST_F(RanchPiecesTest, ABottleThatGotAwayComesRoundAgain) {
    steps();
    // The far edge is the entry mirrored about the origin, and the bottle goes 0.1 beyond it. An
    // entry 20 to the right of the origin would put it 20.1 to the left.
    bottle->transform().setPosition({kOrigin.x - bottleEntry().x + kOrigin.x - 0.1f, 3, 0});
    steps();
    EXPECT_FLOAT_EQ(bottle->transform().position().x, bottleEntry().x);
}

TEST_F(RanchPiecesTest, APlatformPastTheFarEdgeEntersAgainWithNewValues) {
    steps();
    const float entryX = platformScript(1).resetPosition.x;
    platform(1).transform().setPosition({kOrigin.x - (entryX - kOrigin.x) - 0.1f, 3, 0});
    steps();
    EXPECT_FLOAT_EQ(platform(1).transform().position().x, entryX);
    // The width must match the script's current rolled value, which shows that the new values were
    // applied and not only drawn.
    EXPECT_FLOAT_EQ(platform(1).transform().localScale().x, platformScript(1).platformValues[0]);
    EXPECT_FALSE(platformScript(1).isMoving) << "waiting for its entry time";
}

TEST_F(RanchPiecesTest, TheDeathPlaneEndsTheRunForWhateverTouchesIt) {
    auto& plane = *deathPlane->getComponent<RanchDeathPlaneScript>();
    plane.shouldKill = false;
    auto& falling = rock(deathPlane->transform().position() + Vec3{0, 0, 1});
    falling.getComponent<engine::Rigidbody>()->setVelocity({0, 0, -5});
    steps(20);
    EXPECT_FALSE(controller.gameOverWindow->activeSelf()) << "a plane that does not kill";

    plane.shouldKill = true;
    // Set 3 to the side to keep clear of the first rock. From 1 above at 5 units per second it
    // needs at most 0.2 seconds to arrive, and the hero plays no part.
    rock(deathPlane->transform().position() + Vec3{3, 0, 1})
        .getComponent<engine::Rigidbody>()
        ->setVelocity({0, 0, -5});
    steps(20);
    EXPECT_TRUE(controller.gameOverWindow->activeSelf());
    EXPECT_EQ(clock().timeScale(), 0);
}

TEST_F(RanchPiecesTest, LeftAloneTheHeroRidesOffAndFallsToGameOver) {
    // The step limit only keeps a run that never ends from hanging the test; the assertion after
    // it reports that case.
    for (int i = 0; i < 1500 && !controller.gameOverWindow->activeSelf(); ++i) steps();
    ASSERT_TRUE(controller.gameOverWindow->activeSelf());
    EXPECT_LT(darioPosition().z, controller.platformMinHeight);
    EXPECT_EQ(savedText(), R"({"score":0})");
    EXPECT_FLOAT_EQ(darioPosition().x, controller.darioStartingPosition.x) << "he never moves along the way";
}

}  // namespace
}  // namespace platformer_test
