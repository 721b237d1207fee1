/*
 * Checks the two ways to stop colliders from meeting: the layer matrix and the list of ignored
 * collider pairs. A parameterized suite applies one setting before the first step and sees whether
 * a dropped ball lands. The other tests change filters or layers in scenes that are already
 * running, or check triggers and bad layer numbers. Both filters are symmetric, so calls and
 * queries deliberately swap their arguments.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/physics/Layers.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsFixture;
using ::testing::UnorderedElementsAre;

namespace {

// A ball on the "Balloons" layer dropped onto a floor on the "Cactus" layer, after a setting.
struct DropCase {
    // Also becomes the last part of the test's name, so it must be unique within the suite and
    // hold only letters, digits and underscores.
    const char* name;
    // Runs once, after both layers are set and before the first step, so no contact exists yet
    // when the filter takes effect.
    std::function<void(PhysicsWorld&, Collider& ball, Collider& floor)> setting;
    bool lands;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface adds the parameter to a fixture that already derives from ::testing::Test
// through PhysicsFixture.
class LayerAndPairFilterTest : public PhysicsFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(LayerAndPairFilterTest, DecidesWhetherTheBallLandsOrPassesThrough) {
    SceneObject& floor = box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    floor.setLayer(Layers::Cactus);
    SceneObject& o = ball("Ball", {0, 2, 0});
    o.setLayer(Layers::Balloons);
    o.addComponent<ContactLog>(log);
    GetParam().setting(world(), *o.getComponent<Collider>(), *floor.getComponent<Collider>());

    // The ball needs about 28 steps for the 1.5 units down to the floor. With nothing to stop it,
    // 60 steps take it to about -5, so the two outcomes are far apart.
    steps(60);
    if (GetParam().lands) {
        EXPECT_NEAR(o.transform().position().y, 0.5f, 0.05f);
        EXPECT_EQ(log, (std::vector<std::string>{"Ball:collision:Floor"}));
    } else {
        EXPECT_LT(o.transform().position().y, -1);
        EXPECT_TRUE(log.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LayerAndPairFilterTest,
    ::testing::Values(DropCase{"Nothing", [](PhysicsWorld&, Collider&, Collider&) {}, true},
                      DropCase{"LayersIgnored",
                               [](PhysicsWorld& w, Collider&, Collider&) {
                                   w.ignoreLayerCollision(Layers::Balloons, Layers::Cactus);
                               },
                               false},
                      DropCase{"LayersIgnoredTheOtherWayRound",
                               [](PhysicsWorld& w, Collider&, Collider&) {
                                   w.ignoreLayerCollision(Layers::Cactus, Layers::Balloons);
                               },
                               false},
                      DropCase{"OtherLayersIgnored",
                               [](PhysicsWorld& w, Collider&, Collider&) {
                                   // Neither call names the pair Balloons and Cactus, though each
                                   // names one of the two layers, so the ball must still land.
                                   w.ignoreLayerCollision(Layers::Balloons, Layers::Balloons);
                                   w.ignoreLayerCollision(Layers::Cactus, Layers::Default);
                               },
                               true},
                      DropCase{"LayersIgnoredThenAllowed",
                               [](PhysicsWorld& w, Collider&, Collider&) {
                                   w.ignoreLayerCollision(Layers::Balloons, Layers::Cactus);
                                   // Allowing with the layers swapped must undo the line before,
                                   // which holds only if both orders share one setting.
                                   w.ignoreLayerCollision(Layers::Cactus, Layers::Balloons, false);
                               },
                               true},
                      DropCase{"PairIgnored",
                               [](PhysicsWorld& w, Collider& a, Collider& b) { w.ignoreCollision(b, a); },
                               false},
                      DropCase{"PairIgnoredThenAllowed",
                               [](PhysicsWorld& w, Collider& a, Collider& b) {
                                   // Ignored as (a, b) and allowed as (b, a): a pair has no order
                                   // here either.
                                   w.ignoreCollision(a, b);
                                   w.ignoreCollision(b, a, false);
                               },
                               true}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

class CollisionFilterTest : public PhysicsFixture {};

// The catcher is on Water, so ignoring Default against Balloons opens the floor but not the
// catcher. Its top is at -20, which puts a resting ball of radius 0.5 at -19.5.
TEST_F(CollisionFilterTest, AMatrixChangeWhileTouchingEndsTheTouchAndAllowingAgainRestoresIt) {
    SceneObject& floor = box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    floor.addComponent<ContactLog>(log);
    box("Catcher", {0, -20.5f, 0}, {10, 1, 10}).setLayer(Layers::Water);
    SceneObject& o = ball("Ball", {0, 1, 0});
    o.setLayer(Layers::Balloons);
    ContactLog& ballLog = o.addComponent<ContactLog>(log);
    steps(40);
    ASSERT_THAT(log, UnorderedElementsAre("Ball:collision:Floor", "Floor:collision:Ball"));
    EXPECT_GT(ballLog.stays, 10) << "resting contact stays";

    log.clear();
    world().ignoreLayerCollision(Layers::Default, Layers::Balloons);
    EXPECT_TRUE(world().getIgnoreLayerCollision(Layers::Balloons, Layers::Default));
    // A layer's mask holds the layers it still collides with, so ignoring one clears just that
    // bit.
    EXPECT_EQ(world().layerCollisionMask(Layers::Balloons), Layers::kAllLayers & ~(1 << Layers::Default));
    steps(1);
    EXPECT_THAT(log, UnorderedElementsAre("Ball:collision-exit:Floor", "Floor:collision-exit:Ball"));
    // The 20 units down to the catcher take about 101 steps, and the rest let the ball settle.
    steps(150);
    EXPECT_NEAR(o.transform().position().y, -19.5f, 0.05f) << "fell through the floor onto the catcher";

    world().ignoreLayerCollision(Layers::Default, Layers::Balloons, false);
    o.transform().setPosition({0, 2, 0});
    // Moving the transform leaves the body's velocity alone, so it is zeroed to make the new drop
    // start from rest.
    o.getComponent<Rigidbody>()->setVelocity({});
    steps(60);
    EXPECT_NEAR(o.transform().position().y, 0.5f, 0.05f) << "the floor holds it again";
}

TEST_F(CollisionFilterTest, APairIgnoredWhileTouchingLetsGoAndOtherPairsStay) {
    SceneObject& thin = box("Thin", {0, -0.5f, 0}, {10, 1, 10});
    box("Below", {0, -3.5f, 0}, {10, 1, 10});
    SceneObject& a = ball("A", {-2, 1, 0});
    SceneObject& b = ball("B", {2, 1, 0});
    a.addComponent<ContactLog>(log);
    steps(40);
    log.clear();

    // A and B rest on the same box, so this shows that the filter works on single colliders. Only
    // A has a log; B's height tells that it was left alone.
    world().ignoreCollision(*a.getComponent<Collider>(), *thin.getComponent<Collider>());
    EXPECT_TRUE(world().getIgnoreCollision(*thin.getComponent<Collider>(), *a.getComponent<Collider>()));
    EXPECT_FALSE(world().getIgnoreCollision(*b.getComponent<Collider>(), *thin.getComponent<Collider>()));
    steps(60);
    EXPECT_EQ(log, (std::vector<std::string>{"A:collision-exit:Thin", "A:collision:Below"}));
    EXPECT_NEAR(a.transform().position().y, -2.5f, 0.05f);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f);
}

TEST_F(CollisionFilterTest, IgnoredTriggerPairsReportNothing) {
    SceneObject& zone = trigger("Zone", {0, 0, 0}, {2, 2, 2});
    zone.addComponent<ContactLog>(log);
    SceneObject& walker = kinematicBox("Walker", {-5, 0, 0});
    world().ignoreCollision(*zone.getComponent<Collider>(), *walker.getComponent<Collider>());
    // At x = 0 the walker is inside the zone, which spans -1 to 1. Without the filter the three
    // stops would log an enter and then an exit.
    for (float x : {-5.f, 0.f, 5.f}) {
        walker.transform().setPosition({x, 0, 0});
        steps(1);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(CollisionFilterTest, AnObjectThatChangesLayerMeetsWhatItsNewLayerMeets) {
    world().ignoreLayerCollision(Layers::Balloons, Layers::Cactus);
    box("Floor", {0, -0.5f, 0}, {10, 1, 10}).setLayer(Layers::Cactus);
    SceneObject& falling = ball("Falling", {-3, 2, 0});
    SceneObject& passing = ball("Passing", {3, 2, 0});
    falling.setLayer(Layers::Balloons);
    steps(1);
    // Both balls are already falling when their layers are swapped, so the filter must use an
    // object's present layer, not the one it had on its first step.
    falling.setLayer(Layers::Default);
    passing.setLayer(Layers::Balloons);
    steps(60);
    EXPECT_NEAR(falling.transform().position().y, 0.5f, 0.05f);
    EXPECT_LT(passing.transform().position().y, -1);
}

TEST_F(CollisionFilterTest, LayersOutsideTheRangeAreRefused) {
    const std::size_t before = player.engine().log().entries().size();
    world().ignoreLayerCollision(32, 0);
    world().ignoreLayerCollision(-1, 3);
    // One bad index is enough to refuse a call: each adds an entry to the engine's log, which is
    // not the fixture's contact log, and leaves the masks of all layers unchanged.
    EXPECT_EQ(player.engine().log().entries().size(), before + 2);
    EXPECT_FALSE(world().getIgnoreLayerCollision(32, 0));
    for (int layer = 0; layer < Layers::kCount; ++layer)
        EXPECT_EQ(world().layerCollisionMask(layer), Layers::kAllLayers);
}

}  // namespace
