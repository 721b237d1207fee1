/*
 * Steps a page frame by frame and checks how a zombie walks between two trigger volumes, what a
 * hit does to it, and how hits reach the score and the end of the run. addZombie builds the object
 * tree and links its parts by hand. A test then starts the run, either with startRun or with
 * showPage and layer.BeginGame, and lets simulated time pass through runSeconds or frames. Hits go
 * through tap, which respects the collider. The page, layer, manager and engine come from the
 * fixture, so scores and time scale are read there, not from the zombie.
 */
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "tests/zombies/ZombiePageFixture.h"
#include "zombies/TriggerHandler.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieHitEffect.h"
#include "zombies/ZombieMovement.h"

namespace {

using engine::Vec3;

// One zombie on the page: its path between two points with a trigger volume at each, and a body
// that walks, can be tapped, grunts and bursts.
struct Zombie {
    ZombieMovement& movement;
    ZombieController& controller;
    engine::SceneObject& body;
    engine::SceneObject& burst;
};

class ZombieTest : public ZombiePageFixture {
protected:
    static constexpr Vec3 kPointOne{-4, 0, 0};
    static constexpr Vec3 kPointTwo{4, 0, 0};

    // Builds the tree under one root, with the points, the volumes and the body as siblings, so
    // moving the body leaves both ends of its path in place. The body starts on point one, inside
    // the first volume. timeToRespawn is in seconds, and tests choose their waits just above or
    // below it.
    Zombie addZombie(const std::string& name, float timeToRespawn = 2) {
        engine::SceneObject& root = page.createChild(name);
        auto& movement = root.addComponent<ZombieMovement>();
        engine::SceneObject& one = root.createChild("Point1");
        one.transform().setPosition(kPointOne);
        engine::SceneObject& two = root.createChild("Point2");
        two.transform().setPosition(kPointTwo);
        addVolume(root, "Volume1", kPointOne, movement).pos1 = true;
        addVolume(root, "Volume2", kPointTwo, movement).pos2 = true;

        engine::SceneObject& body = root.createChild("Body");
        body.setTag("zombie");
        body.transform().setPosition(kPointOne);
        body.addComponent<engine::BoxCollider>();
        // Kinematic, so the movement script and not the physics simulation decides where the body
        // is.
        body.addComponent<engine::Rigidbody>().setKinematic(true);
        body.addComponent<engine::MeshRenderer>();
        auto& grunt = body.addComponent<engine::AudioSource>();
        // Kept quiet at the start, so that a playing grunt later in a test can only come from a
        // hit.
        grunt.playOnAwake = false;
        grunt.clip = engine::AudioClip::silent("Grunt", 0.5);
        auto& controller = body.addComponent<ZombieController>();
        engine::SceneObject& burst = root.createChild("Burst");
        // Starts inactive for the same reason: an active burst is proof that a hit switched it on.
        burst.setActive(false);
        auto& placement = burst.addComponent<ZombieHitEffect>();
        placement.zombieBody = &body;
        placement.offset = {0, 1, 0};

        movement.zombieBody = &body;
        movement.initialPos = &one;
        movement.secondPos = &two;
        // The controller reaches the walk, the score and the burst only through these pointers;
        // one test sets the first two to null to see what still works without them.
        controller.ZombieMovementScript = &movement;
        controller.timeToRespawn = timeToRespawn;
        controller.GameManager = &layer;
        controller.ZombieGameManager = &manager;
        controller.zombieParticle = &burst;
        return {movement, controller, body, burst};
    }

    static TriggerHandler& addVolume(engine::SceneObject& root, const std::string& name, Vec3 at,
                                     ZombieMovement& movement) {
        engine::SceneObject& volume = root.createChild(name);
        volume.transform().setPosition(at);
        auto& box = volume.addComponent<engine::BoxCollider>();
        box.setTrigger(true);
        box.setSize({2, 2, 2});
        auto& handler = volume.addComponent<TriggerHandler>();
        handler.ZombController = &movement;
        return handler;
    }

    // What the engine does when a touch's ray meets the zombie's collider.
    static void tap(Zombie& zombie) {
        // A hit disables the collider, so this check is what makes a second tap on an absent
        // zombie miss, as a ray would.
        if (zombie.controller.zombieCollider->isActiveAndEnabled()) zombie.controller.onTap();
    }
    static float x(const Zombie& zombie) { return zombie.body.transform().position().x; }
};

TEST_F(ZombieTest, AZombieWalksOutToPointTwoAndBackBetweenItsVolumes) {
    Zombie zombie = addZombie("Zombie");
    startRun();
    EXPECT_TRUE(zombie.movement.isAtOne);
    EXPECT_FALSE(zombie.movement.isAtTwo);
    runSeconds(1.4);
    float lastX = x(zombie);
    bool turnedAtTwo = false;
    bool onlyForward = true;
    // The limit of 20 simulated seconds makes a zombie that never turns fail at the assertion
    // below instead of looping forever. The comparison is >=, so a frame without movement still
    // counts as forward.
    for (int frame = 0; frame < 20 * kFps && !turnedAtTwo; ++frame) {
        frames(1);
        onlyForward = onlyForward && x(zombie) >= lastX;
        lastX = x(zombie);
        turnedAtTwo = zombie.movement.isAtTwo;
    }
    ASSERT_TRUE(turnedAtTwo) << "point two's volume ends the walk out";
    EXPECT_TRUE(onlyForward);
    EXPECT_FALSE(zombie.movement.isAtOne);
    EXPECT_GT(x(zombie), 2) << "at the volume around point two";
    EXPECT_LT(x(zombie), kPointTwo.x) << "closing in never quite arrives";

    bool backAtOne = false;
    for (int frame = 0; frame < 20 * kFps && !backAtOne; ++frame) {
        frames(1);
        backAtOne = zombie.movement.isAtOne;
    }
    ASSERT_TRUE(backAtOne);
    EXPECT_LT(x(zombie), -2);
}

TEST_F(ZombieTest, ZombiesStandStillWhileTheGameWaits) {
    Zombie zombie = addZombie("Zombie");
    showPage();
    runSeconds(5);
    // Exact equality is meant here: before BeginGame, and again during the pause, the body must
    // not move by even a rounding error.
    EXPECT_EQ(x(zombie), kPointOne.x);
    layer.BeginGame();
    runSeconds(3);
    layer.Pause();
    const float paused = x(zombie);
    EXPECT_GT(paused, kPointOne.x);
    runSeconds(3);
    EXPECT_EQ(x(zombie), paused);
}

TEST_F(ZombieTest, WalksTurnTheBodyOnlyWhenFlipping) {
    Zombie zombie = addZombie("Zombie");
    // A yaw of 30 degrees marks the body, so any rotation written by the walk would show up in the
    // exact comparison after 8 seconds.
    zombie.body.transform().setLocalEulerAngles({0, 30, 0});
    const engine::Quat kept = zombie.body.transform().localRotation();
    startRun();
    runSeconds(8);
    EXPECT_EQ(zombie.body.transform().localRotation(), kept);

    const auto facingOf = [&] { return zombie.body.transform().localRotation(); };
    const auto expectFacing = [&](Vec3 euler) {
        // A quaternion and its negative describe the same rotation, so the absolute value of the
        // dot product is compared with 1.
        EXPECT_NEAR(std::abs(engine::Quat::dot(facingOf(), engine::Quat::euler(euler))), 1, 1e-4);
    };
    for (const bool startsRight : {true, false}) {
        SCOPED_TRACE(startsRight);
        zombie.movement.flipDirection = true;
        zombie.movement.startsRight = startsRight;
        // The body is put back on point one while the page is hidden, so each pass begins a new
        // walk out from the same place, whatever the pass before left behind.
        hidePage();
        zombie.body.transform().setPosition(kPointOne);
        showPage();
        layer.BeginGame();
        expectFacing(startsRight ? ZombieMovement::kFacingRight : ZombieMovement::kFacingLeft);
        while (!zombie.movement.isAtTwo) frames(1);
        // The facing is checked one frame after isAtTwo goes up, which gives the walk back a frame
        // in which to turn the body.
        frames(1);
        expectFacing(startsRight ? ZombieMovement::kFacingLeft : ZombieMovement::kFacingRight);
    }
}

TEST_F(ZombieTest, AHitZombieVanishesGoesHomeAndWalksOutAgainAfterItsRespawnTime) {
    Zombie zombie = addZombie("Zombie", 2);
    startRun();
    runSeconds(3);
    ASSERT_GT(x(zombie), kPointOne.x + 1) << "mid-walk";
    // Copied before the tap, because the tap itself sends the body home and the place of the hit
    // could not be read afterwards.
    const Vec3 hitAt = zombie.body.transform().position();
    tap(zombie);
    EXPECT_EQ(layer.points, 1);
    EXPECT_EQ(text(layer.pointsDisplay), "1/25");
    EXPECT_TRUE(zombie.burst.activeSelf());
    // Only x is compared: the burst's offset of {0, 1, 0} changes its height. A burst placed after
    // the body went home would sit at -4 and fail.
    EXPECT_NEAR(zombie.burst.transform().position().x, hitAt.x, 1e-4) << "the burst is where the hit landed";
    EXPECT_FALSE(zombie.controller.zombieCollider->enabled());
    EXPECT_FALSE(zombie.controller.zombieSkin->enabled());
    EXPECT_TRUE(zombie.controller.zombieGrunt->isPlaying());
    EXPECT_GE(zombie.controller.zombieGrunt->pitch, 1);
    EXPECT_LE(zombie.controller.zombieGrunt->pitch, 3);
    EXPECT_EQ(zombie.body.transform().position(), kPointOne);
    EXPECT_FALSE(zombie.movement.isAtOne);
    EXPECT_FALSE(zombie.movement.isAtTwo);

    tap(zombie);
    EXPECT_EQ(layer.points, 1) << "no second hit while it is away";
    // 1.9 s is just short of the 2 s respawn time, and the 0.2 s further down takes the total to
    // 2.1 s, so the two waits bracket the moment of return.
    runSeconds(1.9);
    EXPECT_EQ(zombie.body.transform().position(), kPointOne) << "away: the walks hand over without moving";
    EXPECT_FALSE(zombie.controller.zombieSkin->enabled());

    runSeconds(0.2);
    EXPECT_TRUE(zombie.controller.zombieCollider->enabled());
    EXPECT_TRUE(zombie.controller.zombieSkin->enabled());
    EXPECT_TRUE(zombie.movement.isAtOne);
    runSeconds(3);
    EXPECT_GT(x(zombie), kPointOne.x + 1) << "walking towards point two again";
}

TEST_F(ZombieTest, AZombieAwayWhenThePageIsHiddenIsBackWhenItIsShownAgain) {
    Zombie zombie = addZombie("Zombie", 2);
    startRun();
    runSeconds(2);
    tap(zombie);
    runSeconds(1);
    // Hidden 1 s into an absence of 2 s, so the respawn wait is cut off halfway; the checks after
    // showPage need the zombie back without waiting for the rest.
    hidePage();
    showPage();
    EXPECT_TRUE(zombie.controller.zombieCollider->enabled());
    EXPECT_TRUE(zombie.controller.zombieSkin->enabled());
    layer.BeginGame();
    runSeconds(3);
    EXPECT_GT(x(zombie), kPointOne.x + 1) << "walking out from point one";
    tap(zombie);
    // Two taps have landed, yet 1 is expected, since the second BeginGame starts a run with its
    // own count.
    EXPECT_EQ(layer.points, 1) << "and it can be hit again";
}

TEST_F(ZombieTest, TapsCountOnlyWhileTheRunGoesAtFullSpeed) {
    Zombie zombie = addZombie("Zombie");
    showPage();
    tap(zombie);  // before the start button
    layer.BeginGame();
    layer.Pause();
    tap(zombie);
    layer.Unpause();
    // Half speed is neither paused nor stopped, so this case shows that any scale below full speed
    // tried here rejects the tap.
    engine.time().setTimeScale(0.5f);
    tap(zombie);
    EXPECT_EQ(layer.points, 0);
    // The ignored taps must leave the zombie visible too, not merely unscored.
    EXPECT_TRUE(zombie.controller.zombieSkin->enabled());
    engine.time().setTimeScale(1);
    tap(zombie);
    EXPECT_EQ(layer.points, 1);
}

TEST_F(ZombieTest, TheTwentyFifthHitEndsTheRunAndTheTwentyFourthDoesNot) {
    Zombie zombie = addZombie("Zombie", 0.1f);
    startRun();
    for (int hit = 1; hit <= 24; ++hit) {
        // With a respawn time of 0.1 s, a wait of 0.2 s brings the zombie back before each tap; a
        // shorter wait would lose hits and the count would fall behind.
        runSeconds(0.2);
        tap(zombie);
    }
    EXPECT_EQ(layer.points, 24);
    EXPECT_EQ(text(layer.pointsDisplay), "24/25");
    EXPECT_FALSE(layer.gameOverWindow->activeSelf());
    EXPECT_EQ(timeScale(), 1);

    runSeconds(0.2);
    // Read before the last hit, because that hit ends the run and the same text must then appear
    // as the final score.
    const std::string runTime = text(layer.timerText);
    tap(zombie);
    EXPECT_TRUE(layer.gameOverWindow->activeSelf());
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(text(layer.pointsDisplay), "0");
    EXPECT_EQ(text(layer.gameOverScoreValue), runTime);
    EXPECT_EQ(manager.TransScript->plaintextKey, "NewHighScore");
    // The run lasted 24 waits of 0.2 s plus one more, 4.8 + 0.2 = 5.0 s, and that time is the high
    // score.
    EXPECT_NEAR(manager.score.highScore, 5.0, 0.1);
    EXPECT_TRUE(engine::FileAccess::exists(file()));

    tap(zombie);
    EXPECT_EQ(layer.points, 0) << "after the game over taps do nothing";
}

TEST_F(ZombieTest, AZombieWithoutItsGameOrMovementStillReactsAndComesBack) {
    Zombie zombie = addZombie("Zombie", 1);
    zombie.controller.GameManager = nullptr;
    zombie.controller.ZombieMovementScript = nullptr;
    startRun();
    runSeconds(2);
    const Vec3 where = zombie.body.transform().position();
    tap(zombie);
    EXPECT_EQ(layer.points, 0);
    EXPECT_TRUE(zombie.burst.activeSelf());
    // With no movement script the hit leaves the body where it was, in contrast to the normal
    // case, where it goes back to point one.
    EXPECT_EQ(zombie.body.transform().position(), where);
    runSeconds(1.1);
    EXPECT_TRUE(zombie.controller.zombieSkin->enabled());
}

TEST_F(ZombieTest, OnlyZombiesTurnAtTheVolumes) {
    Zombie zombie = addZombie("Zombie");
    // Without the zombie tag the volumes ignore the body, so isAtOne stays up from the start and
    // isAtTwo never rises.
    zombie.body.setTag("Untagged");
    startRun();
    runSeconds(12);
    EXPECT_TRUE(zombie.movement.isAtOne);
    EXPECT_FALSE(zombie.movement.isAtTwo);
    // The volume is 2 wide around x = 4, so its near side is at 3 and a body at 3.5 is well inside
    // it.
    EXPECT_GT(x(zombie), 3.5) << "walked on into point two's volume without turning";
}

}  // namespace
