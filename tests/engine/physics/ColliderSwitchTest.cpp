/*
 * Checks that colliders can be switched, resized, retriggered, added or removed in a running world
 * without raising rebuildCount(). Each test builds a scene with the fixture's helpers, steps it,
 * takes the rebuild count as a baseline, makes its change and steps on. Results are read from the
 * shared contact log, from ball heights or from raycasts. The baseline has to follow the first
 * steps, so that work caused by the setup is not counted.
 */
#include <gmock/gmock.h>

#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsFixture;
using ::testing::UnorderedElementsAre;

namespace {

// Switches its colliders in every physics step, the way a one-way platform does.
class Switcher : public Component {
public:
    // OffAndOnAgain leaves a collider enabled at the end of its turn; Alternate leaves it in the
    // opposite state, so it is solid only every other step.
    enum class Pattern { OffAndOnAgain, Alternate };
    Switcher(std::vector<Collider*> colliders, Pattern pattern)
        : colliders_(std::move(colliders)), pattern_(pattern) {}
    void onPhysicsStep() override {
        for (Collider* c : colliders_) {
            if (pattern_ == Pattern::OffAndOnAgain) {
                c->setEnabled(false);
                c->setEnabled(true);
            } else {
                // Each collider flips its own state, so a group stays in phase only if it started
                // in phase.
                c->setEnabled(!c->enabled());
            }
        }
    }

private:
    std::vector<Collider*> colliders_;
    Pattern pattern_;
};

class ColliderSwitchTest : public PhysicsFixture {};

// Ground is static and Platform kinematic, so both kinds of collider are covered. The balls start
// 0.5 above the tops at y = 0 and need about 16 steps to land, well within the 40.
TEST_F(ColliderSwitchTest, SwitchedOffAndOnWithinAStepKeepsItsContactsAndCostsNoRebuild) {
    SceneObject& ground = box("Ground", {-3, -0.5f, 0}, {2, 1, 2});
    SceneObject& platform = kinematicBox("Platform", {3, -0.5f, 0}, {2, 1, 2});
    SceneObject& left = ball("Left", {-3, 1, 0});
    SceneObject& right = ball("Right", {3, 1, 0});
    ContactLog& leftLog = left.addComponent<ContactLog>(log);
    right.addComponent<ContactLog>(log);
    steps(40);
    ASSERT_THAT(log, UnorderedElementsAre("Left:collision:Ground", "Right:collision:Platform"));
    const std::int64_t rebuilds = world().rebuildCount();
    const int staysBefore = leftLog.stays;

    scene.createObject("Switcher")
        .addComponent<Switcher>(
            std::vector<Collider*>{ground.getComponent<Collider>(), platform.getComponent<Collider>()},
            Switcher::Pattern::OffAndOnAgain);
    steps(50);
    EXPECT_EQ(log.size(), 2u) << "no exit, no second enter";
    // A resting ball gets one stay per step from its single partner, so 50 steps must add exactly
    // 50; a step spent without contact would show here even if no exit was logged.
    EXPECT_EQ(leftLog.stays, staysBefore + 50);
    EXPECT_NEAR(left.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(right.transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(world().rebuildCount(), rebuilds);
}

TEST_F(ColliderSwitchTest, CollidersSwitchedEveryStepCostNoRebuildAndRaysFollowThem) {
    std::vector<Collider*> platforms;
    for (int i = 0; i < 10; ++i) {
        const Vec3 at{static_cast<float>(i) * 3, 0, 10};
        // Odd indices are kinematic and even ones static, three units apart in x. The rays below
        // at x = 0 and x = 3 therefore test one of each.
        platforms.push_back(
            (i % 2 ? kinematicBox("Platform", at) : box("Platform", at)).getComponent<Collider>());
    }
    SceneObject& rider = ball("Rider", {0, 1.5f, 10}, 0.4f);  // bounces on the first platform
    rider.getComponent<Rigidbody>()->setUseGravity(false);
    steps(1);
    const std::int64_t rebuilds = world().rebuildCount();
    scene.createObject("Switcher").addComponent<Switcher>(platforms, Switcher::Pattern::Alternate);
    for (int step = 0; step < 20; ++step) {
        steps(1);
        // Read back rather than worked out from the step number, so the test does not depend on
        // which state the first flip produces.
        const bool on = platforms.front()->enabled();
        for (const float x : {0.f, 3.f}) {
            const auto hit = world().raycast(Ray({x, 0, 0}, {0, 0, 1}), 100);
            EXPECT_EQ(hit.has_value(), on) << step;
        }
        // Switched by hand between frames: the next query already sees it.
        platforms.front()->setEnabled(!on);
        EXPECT_EQ(world().raycast(Ray({0, 0, 0}, {0, 0, 1}), 100).has_value(), !on);
        // Puts the first platform back in phase with the rest. Otherwise the next round's state,
        // read from this platform alone, would be wrong for the ray at x = 3.
        platforms.front()->setEnabled(on);
    }
    EXPECT_EQ(world().rebuildCount(), rebuilds);
}

TEST_F(ColliderSwitchTest, ABodysColliderSwitchedOffLetsItsRiderFallAndHearTheExit) {
    SceneObject& platform = kinematicBox("Platform", {0, -0.5f, 0}, {4, 1, 4});
    platform.addComponent<ContactLog>(log);
    SceneObject& rider = ball("Rider", {0, 1, 0});
    rider.addComponent<ContactLog>(log);
    steps(40);
    log.clear();
    const std::int64_t rebuilds = world().rebuildCount();

    platform.getComponent<Collider>()->setEnabled(false);
    // From rest, n steps of 0.02 s fall about 0.00196 * n * (n + 1) units. Thirty steps give 1.8,
    // taking the rider from 0.5 to about -1.3.
    steps(30);
    EXPECT_THAT(log, UnorderedElementsAre("Rider:collision-exit:Platform", "Platform:collision-exit:Rider"));
    EXPECT_LT(rider.transform().position().y, -1);
    EXPECT_EQ(world().rebuildCount(), rebuilds);
}

TEST_F(ColliderSwitchTest, AColliderAddedToARunningWorldCostsNoRebuild) {
    SceneObject& faller = ball("Faller", {0, 5, 0});
    faller.addComponent<ContactLog>(log);
    steps(5);
    const std::int64_t rebuilds = world().rebuildCount();
    box("LateFloor", {0, -0.5f, 0}, {10, 1, 10});
    // The faller has 4.5 units to drop, about 48 steps, so it is still in the air when the floor
    // appears and has time to settle afterwards.
    steps(80);
    EXPECT_EQ(log, (std::vector<std::string>{"Faller:collision:LateFloor"}));
    EXPECT_NEAR(faller.transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(world().rebuildCount(), rebuilds);
}

TEST_F(ColliderSwitchTest, ResizedOrRetriggeredCollidersAreRefittedAloneWithoutARebuild) {
    SceneObject& floor = box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject& platform = kinematicBox("Platform", {20, -0.5f, 0}, {10, 1, 10});
    SceneObject& onFloor = ball("OnFloor", {2, 1, 0});
    SceneObject& onPlatform = ball("OnPlatform", {22, 1, 0});
    SceneObject& resting = ball("Resting", {-0.5f, 1, 0});  // still on the floor once it narrows
    for (SceneObject* o : {&onFloor, &onPlatform, &resting}) o->addComponent<ContactLog>(log);
    steps(40);
    log.clear();
    const std::int64_t rebuilds = world().rebuildCount();

    // Narrower, by scale and by size: the balls off to the side fall.
    floor.transform().setLocalScale({0.2f, 1, 1});
    // Both solids end up 2 wide: the floor spans x -1 to 1 and the platform 19 to 21. The balls at
    // 2 and 22 lose their support, while the one at -0.5 keeps it.
    platform.getComponent<BoxCollider>()->setSize({2, 1, 10});
    steps(30);
    EXPECT_LT(onFloor.transform().position().y, -1);
    EXPECT_LT(onPlatform.transform().position().y, -1);
    // The ball still on the narrowed floor keeps its touch.
    EXPECT_THAT(log,
                UnorderedElementsAre("OnFloor:collision-exit:Floor", "OnPlatform:collision-exit:Platform"));

    // A solid that becomes a trigger lets go and reports the overlap instead.
    EXPECT_NEAR(resting.transform().position().y, 0.5f, 0.02f);
    log.clear();
    floor.getComponent<Collider>()->setTrigger(true);
    steps(2);
    // Compared in order: the exit of the solid contact has to come before the trigger enter.
    EXPECT_EQ(log, (std::vector<std::string>{"Resting:collision-exit:Floor", "Resting:trigger-enter:Floor"}));
    EXPECT_EQ(world().rebuildCount(), rebuilds);
}

TEST_F(ColliderSwitchTest, BodiesComingAndGoingTakeOnlyTheirOwnCollidersAlong) {
    SceneObject& floor = box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject& resting = ball("Resting", {0, 1, 0});
    resting.addComponent<ContactLog>(log);
    steps(40);
    log.clear();
    const std::int64_t rebuilds = world().rebuildCount();

    // The floor gets a kinematic body of its own and loses it again: the ball rests on throughout.
    Rigidbody& floorBody = floor.addComponent<Rigidbody>();
    floorBody.setKinematic(true);
    steps(5);
    // Destroys the component, not the object, so the floor's collider stays and has to go on
    // holding the ball as a static one.
    player.engine().destroy(floorBody);
    steps(5);
    EXPECT_THAT(log, ::testing::IsEmpty());
    EXPECT_NEAR(resting.transform().position().y, 0.5f, 0.02f);

    // A body with a sensor on a child: the sensor moves with it, then stands still once it goes.
    SceneObject& carrier = scene.createObject("Carrier");
    carrier.transform().setPosition({5, 3, 0});
    carrier.addComponent<Rigidbody>().setKinematic(true);
    SceneObject& sensor = carrier.createChild("Sensor");
    sensor.addComponent<BoxCollider>().setTrigger(true);
    sensor.addComponent<ContactLog>(log);
    steps(1);
    carrier.transform().setPosition({0, 1, 0});  // around the resting ball
    steps(1);
    // The sensor now spans y 0.5 to 1.5 and the ball 0 to 1, so they overlap. The partner is named
    // after the collider's own object, Sensor, not after Carrier, which owned the body.
    EXPECT_EQ(log,
              (std::vector<std::string>{"Resting:trigger-enter:Sensor", "Sensor:trigger-enter:Resting"}));
    log.clear();
    player.engine().destroy(*carrier.getComponent<Rigidbody>());
    steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{})) << "a static sensor still holds the ball inside";

    // Kinematic stops the fall; dynamic again resumes it.
    SceneObject& dropped = ball("Dropped", {-4, 5, 0});
    Rigidbody& droppedBody = *dropped.getComponent<Rigidbody>();
    steps(5);
    droppedBody.setKinematic(true);
    steps(1);
    const float held = dropped.transform().position().y;
    steps(10);
    EXPECT_FLOAT_EQ(dropped.transform().position().y, held);
    droppedBody.setKinematic(false);
    // Even from rest, the remaining 4.4 units take about 48 steps, so 60 are enough to land.
    steps(60);
    EXPECT_NEAR(dropped.transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(world().rebuildCount(), rebuilds);
}

}  // namespace
