/*
 * Checks how bodies move: gravity, constraints, force modes, constant forces, moves made through
 * the transform, kinematic bodies, and pauses. Each test sets up a body, runs a known number of
 * steps and compares with values worked out by hand. A step is 0.02 s, so 50 steps are one second.
 * Many tests turn gravity off so that only the effect in question changes the velocity.
 */
#include "engine/physics/ConstantForce.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, FallsUnderGravity) {
    SceneObject& o = ball("Ball", {0, 10, 0});
    // Velocity is updated before position, so the fall is 9.81 * 0.0004 * (50 * 51 / 2), about
    // 5.0. That is 0.1 more than the exact value and within the tolerance below.
    steps(50);  // one second
    const Rigidbody& body = *o.getComponent<Rigidbody>();
    EXPECT_NEAR(body.velocity().y, -9.81f, 0.01f);
    // Semi-implicit Euler falls a step's worth further than the exact 4.905.
    EXPECT_NEAR(o.transform().position().y, 10 - 4.905f, 0.15f);
    EXPECT_FLOAT_EQ(o.transform().position().x, 0);
}

TEST_F(RigidbodyTest, WithoutGravityKeepsItsVelocity) {
    SceneObject& o = ball("Ball", {0, 0, 0});
    Rigidbody& body = *o.getComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setVelocity({1, 0, 0});
    steps(50);
    EXPECT_NEAR(o.transform().position().x, 1, 1e-3f);
    EXPECT_NEAR(o.transform().position().y, 0, 1e-6f);
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMove) {
    struct Case {
        RigidbodyConstraints constraints;
        Vec3 expectedMove;  // after one second with velocity (1, 0, 1) and gravity
    };
    const Case cases[] = {
        {RigidbodyConstraints::FreezePositionY, {1, 0, 1}},
        {RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ, {0, -5, 0}},
        {RigidbodyConstraints::FreezePosition, {0, 0, 0}},
    };
    float apart = 0;
    for (const Case& c : cases) {
        // The offset grows before the ball is placed, giving z = 10, 20 and 30. The same value is
        // subtracted below to leave only the movement.
        SceneObject& o = ball("Ball", {0, 0, apart += 10});
        Rigidbody& body = *o.getComponent<Rigidbody>();
        body.setConstraints(c.constraints);
        body.setVelocity({1, 0, 1});
        steps(50);
        const Vec3 p = o.transform().position() - Vec3{0, 0, apart};
        EXPECT_NEAR(p.x, c.expectedMove.x, 0.01f) << static_cast<int>(c.constraints);
        // The wider tolerance on y leaves room for the integrator's extra fall; the other axes
        // move at constant speed.
        EXPECT_NEAR(p.y, c.expectedMove.y, 0.2f) << static_cast<int>(c.constraints);
        EXPECT_NEAR(p.z, c.expectedMove.z, 0.01f) << static_cast<int>(c.constraints);
        player.engine().destroy(o);
    }
}

TEST_F(RigidbodyTest, FrozenRotationIgnoresTorque) {
    SceneObject& o = ball("Ball", {0, 0, 0});
    Rigidbody& body = *o.getComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setFreezeRotation(true);
    body.addTorque({0, 5, 0}, ForceMode::Impulse);
    steps(10);
    // Exact comparison is right here, because a frozen body must not turn at all, not merely very
    // little.
    EXPECT_EQ(body.angularVelocity(), Vec3{});
    EXPECT_EQ(o.transform().rotation(), Quat::identity());
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheyShould) {
    struct Case {
        ForceMode mode;
        // Force and Impulse are divided by the mass, Force and Acceleration multiplied by the step
        // time. This gives 0.04, 0.08, 2 and 4, so no two modes can be confused.
        float expectedSpeed;  // after one step, force 4 on a body of mass 2
    };
    const Case cases[] = {
        {ForceMode::Force, 4.f / 2 * 0.02f},
        {ForceMode::Acceleration, 4.f * 0.02f},
        {ForceMode::Impulse, 4.f / 2},
        {ForceMode::VelocityChange, 4.f},
    };
    float apart = 0;
    for (const Case& c : cases) {
        SceneObject& o = ball("Ball", {0, apart += 10, 0});
        Rigidbody& body = *o.getComponent<Rigidbody>();
        body.setUseGravity(false);
        body.setMass(2);
        steps(1);
        body.addForce({4, 0, 0}, c.mode);
        steps(1);
        EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        steps(1);  // a continuous force lasts one step only
        // A force carried over into this step would double the speed, for example from 0.04 to
        // 0.08.
        EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        player.engine().destroy(o);
    }
}

TEST_F(RigidbodyTest, ConstantForcePushesEveryStepAndFollowsChanges) {
    SceneObject& o = ball("Ball", {0, 0, 0});
    Rigidbody& body = *o.getComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setMass(2);
    ConstantForce& push = o.addComponent<ConstantForce>();
    push.setForce({0, 0, 2});
    steps(50);
    // Force 2 on mass 2 accelerates by 1 for one second. The reversed force below accelerates by
    // -2 for half a second and brings the speed back to zero.
    EXPECT_NEAR(body.velocity().z, 1, 1e-3f);
    push.setForce({0, 0, -4});
    steps(25);
    EXPECT_NEAR(body.velocity().z, 0, 1e-3f);
}

TEST_F(RigidbodyTest, MovingTheTransformMovesTheBodyAndKeepsItsSpeed) {
    SceneObject& o = ball("Ball", {0, 0, 0});
    Rigidbody& body = *o.getComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setVelocity({1, 0, 0});
    steps(1);
    // Set between steps, this replaces the position the body had reached. The speed of 1 is kept,
    // so one more second ends at x = 11.
    o.transform().setPosition({10, 5, 0});
    steps(50);
    EXPECT_NEAR(o.transform().position().x, 11, 0.01f);
    EXPECT_NEAR(o.transform().position().y, 5, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesOthers) {
    SceneObject& mover = box("Mover", {0, 0, 0});
    mover.addComponent<Rigidbody>().setKinematic(true);
    SceneObject& o = ball("Ball", {0, 0, 2});
    o.getComponent<Rigidbody>()->setUseGravity(false);
    steps(1);
    // The mover's front face starts 1 unit from the ball and gains 0.05 per step, so it arrives
    // after about 20 steps and pushes for the remaining 30.
    for (int i = 0; i < 50; ++i) {
        mover.transform().translate({0, 0, 0.05f});
        steps(1);
    }
    EXPECT_NEAR(mover.transform().position().z, 2.5f, 1e-4f);  // the body did not move it
    EXPECT_GT(o.transform().position().z, 2.9f);                 // the ball was pushed ahead
}

TEST_F(RigidbodyTest, NoStepAtTimeScaleZero) {
    SceneObject& o = ball("Ball", {0, 10, 0});
    steps(5);
    const auto before = world().stepCount();
    const Vec3 where = o.transform().position();
    player.engine().time().setTimeScale(0);
    steps(20);
    EXPECT_EQ(world().stepCount(), before);
    EXPECT_EQ(o.transform().position(), where);
    player.engine().time().setTimeScale(1);
    // Exactly one step must follow: the time spent at scale zero is not made up for.
    steps(1);
    EXPECT_EQ(world().stepCount(), before + 1);
}

TEST_F(RigidbodyTest, DeactivatedBodyLeavesTheSimulation) {
    SceneObject& o = ball("Ball", {0, 10, 0});
    steps(5);
    o.setActive(false);
    const Vec3 where = o.transform().position();
    steps(10);
    // An inactive body must not move at all, so the positions are compared exactly.
    EXPECT_EQ(o.transform().position(), where);
    o.setActive(true);
    steps(10);
    // Reactivating is enough to make the body fall again; nothing else is set up anew.
    EXPECT_LT(o.transform().position().y, where.y);
}

}  // namespace
