/*
 * Checks which enter, stay and exit events the listeners on both sides of a contact receive, and
 * what a Collision tells them. Objects are moved by gravity, velocity or their transforms, and
 * ContactLog components write what they hear into one shared log. Where two sides hear the same
 * event, the tests compare without order, because who hears it first is left open. Later tests
 * cover child sensors, disabled colliders and partners destroyed from inside an event.
 */
#include <gmock/gmock.h>

#include "engine/physics/CapsuleCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsFixture;
using ::testing::UnorderedElementsAre;

namespace {

class ContactEventsTest : public PhysicsFixture {};

TEST_F(ContactEventsTest, FallingThroughATriggerEntersAndExitsOnceOnBothSides) {
    SceneObject& gate = box("Gate", {0, 5, 0}, {4, 1, 4});
    gate.getComponent<Collider>()->setTrigger(true);
    gate.addComponent<ContactLog>(log);
    // The gate spans y 4.5 to 5.5, so a ball of radius 0.25 overlaps it while its centre is
    // between 5.75 and 4.25.
    SceneObject& o = ball("Ball", {0, 8, 0}, 0.25f);
    o.addComponent<ContactLog>(log);

    steps(60);  // about 11.7 units of fall: through the gate and well past it
    // An assertion rather than an expectation, since the slices below would run past the end of a
    // shorter log. They require both enters to come before both exits.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_THAT(std::vector(log.begin(), log.begin() + 2),
                UnorderedElementsAre("Gate:trigger-enter:Ball", "Ball:trigger-enter:Gate"));
    EXPECT_THAT(std::vector(log.begin() + 2, log.end()),
                UnorderedElementsAre("Gate:trigger-exit:Ball", "Ball:trigger-exit:Gate"));
}

TEST_F(ContactEventsTest, LandingReportsOneCollisionWithTheContactPointAndNormal) {
    SceneObject& ground = box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    ground.addComponent<ContactLog>(log);
    SceneObject& o = ball("Ball", {1, 2, 0});
    ContactLog& ballLog = o.addComponent<ContactLog>(log);

    steps(100);  // lands, then rests for more than a second
    EXPECT_THAT(log, UnorderedElementsAre("Ball:collision:Ground", "Ground:collision:Ball"));
    // Guards the call to back() below. ContactLog sets its last collision on enter only, so this
    // is still the landing, however long the ball has rested.
    ASSERT_GE(ballLog.last.contactCount(), 1);
    const ContactPoint& contact = ballLog.last.contacts.back();
    EXPECT_NEAR(contact.point.x, 1, 0.05f);
    EXPECT_NEAR(contact.point.y, 0, 0.05f);
    EXPECT_NEAR(contact.normal.y, 1, 1e-3f);  // from the ground towards the ball
    EXPECT_EQ(ballLog.last.gameObject(), &ground);
    // The ground has no Rigidbody, so the collision has none to name.
    EXPECT_EQ(ballLog.last.rigidbody, nullptr);
}

TEST_F(ContactEventsTest, TwoBodiesHearEachOtherWithOpposedNormalsAndPartWithAnExit) {
    SceneObject& left = ball("Left", {-2, 0, 0});
    SceneObject& right = ball("Right", {2, 0, 0});
    ContactLog& leftLog = left.addComponent<ContactLog>(log);
    ContactLog& rightLog = right.addComponent<ContactLog>(log);
    for (SceneObject* o : {&left, &right}) o->getComponent<Rigidbody>()->setUseGravity(false);
    left.getComponent<Rigidbody>()->setVelocity({2, 0, 0});
    right.getComponent<Rigidbody>()->setVelocity({-2, 0, 0});

    // The surfaces start 3 units apart and close at 4 per second, so they meet after about 38
    // steps. The remaining 12 let the balls separate, which the exits need.
    steps(50);  // they meet and bounce apart
    ASSERT_EQ(log.size(), 4u);
    EXPECT_THAT(std::vector(log.begin(), log.begin() + 2),
                UnorderedElementsAre("Left:collision:Right", "Right:collision:Left"));
    EXPECT_THAT(std::vector(log.begin() + 2, log.end()),
                UnorderedElementsAre("Left:collision-exit:Right", "Right:collision-exit:Left"));
    // The normal points from the partner towards the listener: Left is pushed to -x and Right to
    // +x.
    EXPECT_LT(leftLog.last.contacts.back().normal.x, -0.99f);
    EXPECT_GT(rightLog.last.contacts.back().normal.x, 0.99f);
    EXPECT_EQ(leftLog.last.rigidbody, right.getComponent<Rigidbody>());
    EXPECT_GT(leftLog.last.relativeVelocity.length(), 0.f);
}

TEST_F(ContactEventsTest, ReenteringAfterLeavingFiresAgain) {
    SceneObject& zone = box("Zone", {0, 0, 0}, {2, 2, 2});
    zone.getComponent<Collider>()->setTrigger(true);
    SceneObject& walker = scene.createObject("Walker");
    walker.transform().setPosition({5, 0, 0});
    walker.addComponent<CapsuleCollider>();
    walker.addComponent<Rigidbody>().setKinematic(true);
    walker.addComponent<ContactLog>(log);

    // The move from 0 to 0.2 stays inside the zone and must not fire a second enter. The walk ends
    // inside, so the second enter has no exit.
    for (float x : {5.f, 0.f, 0.2f, 5.f, 0.f}) {
        walker.transform().setPosition({x, 0, 0});
        steps(1);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"Walker:trigger-enter:Zone", "Walker:trigger-exit:Zone",
                                             "Walker:trigger-enter:Zone"}));
}

// The sensor lies right on top of the platform, from y 0.25 to 0.75. A hero of radius 0.3 comes to
// rest at 0.55, still inside it, so no trigger exit is expected. The hero is told about Feet, the
// object that holds the collider.
TEST_F(ContactEventsTest, TriggerOnAChildOfABodyReportsToTheBodyToo) {
    SceneObject& platform = box("Platform", {0, 0, 0}, {4, 0.5f, 4});
    platform.addComponent<Rigidbody>().setKinematic(true);
    platform.addComponent<ContactLog>(log);
    SceneObject& feet = platform.createChild("Feet");
    feet.transform().setLocalPosition({0, 0.5f, 0});
    BoxCollider& sensor = feet.addComponent<BoxCollider>();
    sensor.setSize({4, 0.5f, 4});
    sensor.setTrigger(true);
    SceneObject& hero = ball("Hero", {0, 3, 0}, 0.3f);
    hero.addComponent<ContactLog>(log);

    steps(60);
    // Feet has no listener of its own; its body's object hears for it.
    EXPECT_THAT(log, UnorderedElementsAre("Platform:trigger-enter:Hero", "Hero:trigger-enter:Feet",
                                          "Platform:collision:Hero", "Hero:collision:Platform"));
}

TEST_F(ContactEventsTest, DisabledColliderNeitherCollidesNorReports) {
    SceneObject& ground = box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    ground.getComponent<Collider>()->setEnabled(false);
    SceneObject& o = ball("Ball", {0, 1, 0});
    o.addComponent<ContactLog>(log);
    // Thirty steps of free fall take the ball from 1 to about -0.8, whereas a working ground would
    // hold it at 0.5.
    steps(30);
    EXPECT_TRUE(log.empty());
    EXPECT_LT(o.transform().position().y, -0.5f);
}

TEST_F(ContactEventsTest, DestroyingAPartnerInsideAnEventIsSafe) {
    class Popper : public Component {
    public:
        // Both objects carry this component and each can only destroy the other. For both to be
        // gone, each must have received its enter event, although the first handler had already
        // destroyed the other side.
        void onCollisionEnter(const Collision& c) override { engine().destroy(*c.gameObject()); }
    };
    box("Ground", {0, -0.5f, 0}, {10, 1, 10}).addComponent<Popper>();
    SceneObject& o = ball("Ball", {0, 1, 0});
    o.addComponent<Popper>();
    steps(60);
    EXPECT_EQ(player.engine().find("Ball"), nullptr);
    EXPECT_EQ(player.engine().find("Ground"), nullptr);
}

}  // namespace

namespace {

TEST_F(ContactEventsTest, SwitchingABodysColliderKeepsTheBodyMovingAndDecidesWhoPassesThrough) {
    SceneObject& platform = box("Platform", {0, 0, 0}, {6, 0.5f, 6});
    Rigidbody& platformBody = platform.addComponent<Rigidbody>();
    platformBody.setUseGravity(false);
    platformBody.setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // A dynamic platform, held at its height by the constraints. The large mass keeps the hero's
    // landing from changing its drift noticeably.
    platformBody.setMass(1000);
    platformBody.setVelocity({-0.5f, 0, 0});
    BoxCollider& solid = *platform.getComponent<BoxCollider>();
    SceneObject& hero = ball("Hero", {0, -2, 0}, 0.3f);
    Rigidbody& heroBody = *hero.getComponent<Rigidbody>();
    heroBody.setUseGravity(false);
    heroBody.setVelocity({0, 4, 0});  // rising through from below
    hero.addComponent<ContactLog>(log);

    solid.setEnabled(false);
    // At 4 units per second the hero covers 3.2 units in 40 steps and ends at about 1.2, above the
    // platform's top at 0.25.
    steps(40);
    EXPECT_GT(hero.transform().position().y, 1) << "passed up through the platform";
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(platformBody.velocity().x, -0.5f, 1e-4f);

    heroBody.setUseGravity(true);
    solid.setEnabled(true);
    // The hero still rises to about 2 before it falls back, landing after some 48 steps.
    steps(80);
    EXPECT_EQ(log, (std::vector<std::string>{"Hero:collision:Platform"}));
    EXPECT_NEAR(hero.transform().position().y, 0.25f + 0.3f, 0.05f) << "landed on top";
    // The drift must run through both phases: 40 + 80 steps of 0.02 s at -0.5 give -1.2.
    EXPECT_NEAR(platform.transform().position().x, -0.5f * 120 * 0.02f, 0.05f);
}

}  // namespace
