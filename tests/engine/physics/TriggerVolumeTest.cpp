/*
 * Exercises when a trigger volume reports enter, stay and exit, and which of the two objects hears
 * it. Each test places a trigger and a box, attaches ContactLog components that append lines such
 * as "Zone:trigger-enter:Walker" to the fixture's shared log, and then advances physics with
 * steps(). Contacts are only judged after a step, so a test moves or changes objects first, steps,
 * and reads the log last. Because that log is shared, tests that run several cases or phases clear
 * it between them.
 */
#include <gmock/gmock.h>

#include <functional>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsFixture;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

class TriggerVolumeTest : public PhysicsFixture {};

// At least one side must carry a Rigidbody for the pair to report. The last case has none on
// either side, so moving the collider through the volume by code leaves the log empty.
TEST_F(TriggerVolumeTest, VolumesMeetWhatMovesThroughThemWhenABodyIsInvolved) {
    enum class Kind { Static, Kinematic };
    struct Case {
        const char* name;
        Kind volume;
        Kind visitor;
        bool volumeMoves;
        bool reports;
    };
    const Case cases[] = {
        {"kinematic body through a static volume", Kind::Static, Kind::Kinematic, false, true},
        {"kinematic volume over a static collider", Kind::Kinematic, Kind::Static, true, true},
        {"kinematic volume over a kinematic body", Kind::Kinematic, Kind::Kinematic, true, true},
        {"static collider moved by code through a static volume", Kind::Static, Kind::Static, false, false},
    };
    float z = 0;
    for (const Case& c : cases) {
        // Also drops whatever switching off the previous case's objects may have written.
        log.clear();
        z += 10;  // each case in a lane of its own
        SceneObject& volume = trigger("Volume", {0, 0, z}, {2, 2, 2});
        if (c.volume == Kind::Kinematic) volume.addComponent<Rigidbody>().setKinematic(true);
        SceneObject& visitor =
            c.visitor == Kind::Kinematic ? kinematicBox("Visitor", {0, 0, z}) : box("Visitor", {0, 0, z});
        volume.addComponent<ContactLog>(log);
        visitor.addComponent<ContactLog>(log);
        // Both objects are created at x = 0 and so overlap, but the first position below puts the
        // moving one at -5 before any step runs. The three steps therefore see apart, overlapping,
        // apart.
        SceneObject& moving = c.volumeMoves ? volume : visitor;
        for (float x : {-5.f, 0.f, 5.f}) {
            moving.transform().setPosition({x, 0, z});
            steps(1);
        }
        if (c.reports) {
            // Two objects each log one enter and one exit, which makes 4. This has to be an
            // ASSERT, because the slices below take begin() + 2 and would run past the end of a
            // shorter log.
            ASSERT_EQ(log.size(), 4u) << c.name;
            // Within a pair either object may be told first, so the match is unordered. Slicing at
            // 2 still demands that both enters come before both exits.
            EXPECT_THAT(std::vector(log.begin(), log.begin() + 2),
                        UnorderedElementsAre("Volume:trigger-enter:Visitor", "Visitor:trigger-enter:Volume"))
                << c.name;
            EXPECT_THAT(std::vector(log.begin() + 2, log.end()),
                        UnorderedElementsAre("Volume:trigger-exit:Visitor", "Visitor:trigger-exit:Volume"))
                << c.name;
        } else {
            EXPECT_THAT(log, IsEmpty()) << c.name;
        }
        // The objects are not destroyed, only switched off, so they take no part in the later
        // cases.
        volume.setActive(false);
        visitor.setActive(false);
    }
}

TEST_F(TriggerVolumeTest, StayComesEveryStepBetweenEnterAndExit) {
    SceneObject& zone = trigger("Zone", {0, 0, 0}, {4, 4, 4});
    // Only the zone has a log, so the order of the entries is fixed and the final comparison can
    // be exact. Stays are counted in a field and never appear as lines in the log.
    ContactLog& zoneLog = zone.addComponent<ContactLog>(log);
    SceneObject& walker = kinematicBox("Walker", {0, 0, 0});
    steps(1);
    EXPECT_EQ(zoneLog.stays, 0) << "the first step enters";
    // One stay for each step after the entering one: 1 step enters, the next 5 give 5 stays.
    steps(5);
    EXPECT_EQ(zoneLog.stays, 5);
    // The first of the next three steps finds the walker gone and reports the exit; neither that
    // step nor the two after it adds a stay.
    walker.transform().setPosition({10, 0, 0});
    steps(3);
    EXPECT_EQ(zoneLog.stays, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"Zone:trigger-enter:Walker", "Zone:trigger-exit:Walker"}));
}

// What happens to a walker standing inside a zone, and who hears the exit.
TEST_F(TriggerVolumeTest, SwitchingOffOrDestroyingEitherSideInsideTheVolumeExits) {
    // The rule behind the expected lists is that an object hears the exit as long as it is still
    // active and alive itself. Losing only a collider leaves both listeners in place, while a
    // deactivated or destroyed object is silent and only the other side hears.
    struct Case {
        const char* name;
        std::function<void(Engine&, SceneObject& zone, SceneObject& walker)> act;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"walker's collider switched off",
         [](Engine&, SceneObject&, SceneObject& w) { w.getComponent<Collider>()->setEnabled(false); },
         {"Zone:trigger-exit:Walker", "Walker:trigger-exit:Zone"}},
        {"walker deactivated",
         [](Engine&, SceneObject&, SceneObject& w) { w.setActive(false); },
         {"Zone:trigger-exit:Walker"}},
        {"walker destroyed",
         [](Engine& e, SceneObject&, SceneObject& w) { e.destroy(w); },
         {"Zone:trigger-exit:Walker"}},
        {"walker's collider destroyed",
         [](Engine& e, SceneObject&, SceneObject& w) { e.destroy(*w.getComponent<Collider>()); },
         {"Zone:trigger-exit:Walker", "Walker:trigger-exit:Zone"}},
        {"zone's collider switched off",
         [](Engine&, SceneObject& z, SceneObject&) { z.getComponent<Collider>()->setEnabled(false); },
         {"Zone:trigger-exit:Walker", "Walker:trigger-exit:Zone"}},
        {"zone destroyed",
         [](Engine& e, SceneObject& z, SceneObject&) { e.destroy(z); },
         {"Walker:trigger-exit:Zone"}},
    };
    float x = 0;
    for (const Case& c : cases) {
        x += 10;
        SceneObject& zone = trigger("Zone", {x, 0, 0}, {2, 2, 2});
        zone.addComponent<ContactLog>(log);
        SceneObject& walker = kinematicBox("Walker", {x, 0, 0});
        walker.addComponent<ContactLog>(log);
        steps(1);
        // Both sides must have entered, or an exit would have nothing to end.
        ASSERT_EQ(log.size(), 2u) << c.name;
        log.clear();

        c.act(player.engine(), zone, walker);
        // Two steps rather than one, so that an exit repeated on the second step would show up as
        // an extra entry.
        steps(2);
        EXPECT_THAT(log, ::testing::UnorderedElementsAreArray(c.heard)) << c.name;
        log.clear();
        // The action may already have destroyed either object, so both are looked up by name again
        // instead of through the references above, which may dangle by now.
        if (SceneObject* z = player.engine().find("Zone")) player.engine().destroy(*z);
        if (SceneObject* w = player.engine().find("Walker")) player.engine().destroy(*w);
        // Lets the clean-up take effect, and the clear after it discards any exits it causes, so
        // the next case starts with an empty log.
        steps(1);
        log.clear();
    }
}

TEST_F(TriggerVolumeTest, ASwitchedOffColliderEntersAgainWhenSwitchedOn) {
    SceneObject& zone = trigger("Zone", {0, 0, 0}, {2, 2, 2});
    zone.addComponent<ContactLog>(log);
    Collider& walker = *kinematicBox("Walker", {0, 0, 0}).getComponent<Collider>();
    steps(1);
    walker.setEnabled(false);
    steps(1);
    walker.setEnabled(true);
    steps(1);
    // The middle entry shows that switching off counts as leaving, which is why the unmoved walker
    // can enter a second time.
    EXPECT_EQ(log, (std::vector<std::string>{"Zone:trigger-enter:Walker", "Zone:trigger-exit:Walker",
                                             "Zone:trigger-enter:Walker"}));
}

TEST_F(TriggerVolumeTest, AScenesObjectsDoNotHearEachOtherLeaveWhenTheSceneGoes) {
    Scene& going = player.createScene("Going");
    for (const char* name : {"Zone", "Walker"}) {
        SceneObject& o = going.createObject(name);
        // The names are compared as string_view because comparing two const char pointers would
        // compare addresses, not text. Only the zone becomes a trigger and only the walker gets a
        // body.
        o.addComponent<BoxCollider>().setTrigger(std::string_view(name) == "Zone");
        if (std::string_view(name) == "Walker") o.addComponent<Rigidbody>().setKinematic(true);
        o.addComponent<ContactLog>(log);
    }
    steps(1);
    // Proves the two were in contact; without it the empty log at the end would mean nothing.
    ASSERT_EQ(log.size(), 2u);
    log.clear();
    // Both objects go together with their scene, so neither is left to be told that the other
    // went, unlike when a single object is destroyed.
    player.engine().scenes().unloadAsync(going);
    steps(2);
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
