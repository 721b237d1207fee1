/*
 * Pins down the order in which components receive their hooks as objects are created, activated,
 * disabled, stepped and destroyed. Recorder components append their id and the hook's name to one
 * journal, which the tests compare with an exact sequence or inspect at its ends. In an active
 * scene, wake and enable arrive inside the call that causes them, while start and update need a
 * step. Further tests change objects from inside a hook, while the engine is walking them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessPlayer.h"

using namespace engine;

namespace {

// Records every hook it receives into a shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    void onWake() override { note("wake"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* hook) { journal_.push_back(id_ + ":" + hook); }
    // Held by reference, so the vector must outlive the component and any hooks sent during
    // teardown.
    std::vector<std::string>& journal_;
    std::string id_;
};

class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the player, whose teardown still reports
    HeadlessPlayer player;
    Scene& scene = player.createScene();
};

TEST_F(LifecycleTest, WakeAndEnableAtOnceThenStartBeforeFirstUpdate) {
    SceneObject& obj = scene.createObject("A");
    obj.addComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:wake", "a:enable"}));
    // The first step sends start and then update, the second only update.
    player.step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:wake", "a:enable", "a:start", "a:update", "a:update"}));
}

TEST_F(LifecycleTest, SceneActivationWakesEveryObjectBeforeAnyStart) {
    player.engine().scenes().registerScene(7, "Built", [&](Scene& s) {
        s.createObject("One").addComponent<Recorder>(journal, "one");
        s.createObject("Two").addComponent<Recorder>(journal, "two");
    });
    // With one load frame, the first step builds the scene and leaves progress at 0.9, and the
    // second activates it.
    player.engine().scenes().setLoadFrames(1);
    auto op = player.engine().scenes().loadAsync(7);
    player.step();
    EXPECT_TRUE(journal.empty());  // built, not active
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    player.step();
    EXPECT_TRUE(op->isDone());
    // Two recorders with wake, enable, start and update each make 8 entries. The first four must
    // be wakes and enables, so an object's start can rely on the others being awake.
    ASSERT_EQ(journal.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 4),
              (std::vector<std::string>{"one:wake", "one:enable", "two:wake", "two:enable"}));
    EXPECT_EQ(journal[4], "one:start");
    EXPECT_EQ(journal[5], "two:start");
}

TEST_F(LifecycleTest, ActivationChangesThroughParentsReachChildren) {
    SceneObject& parent = scene.createObject("Parent");
    SceneObject& child = parent.createChild("Child");
    SceneObject& hidden = parent.createChild("Hidden");
    // Switched off before its recorder is added, so that recorder does not wake yet.
    hidden.setActive(false);
    child.addComponent<Recorder>(journal, "child");
    hidden.addComponent<Recorder>(journal, "hidden");
    journal.clear();

    parent.setActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:disable"}));
    parent.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:disable", "child:enable"}));
    EXPECT_FALSE(hidden.activeInHierarchy());  // an inactive child stays as it was

    journal.clear();
    hidden.setActive(true);
    // Wake was held back until the object first became active. Toggling the parent earlier did not
    // trigger it, because the object's own flag was still off.
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden:wake", "hidden:enable"}));
}

TEST_F(LifecycleTest, DisabledComponentWakesButDoesNotStartUntilEnabled) {
    SceneObject& obj = scene.createObject("A");
    // The object must be inactive first: on an active one, addComponent would send wake and enable
    // before the component could be disabled.
    obj.setActive(false);
    auto& rec = obj.addComponent<Recorder>(journal, "a");
    rec.setEnabled(false);
    obj.setActive(true);
    player.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:wake"}));
    rec.setEnabled(true);
    player.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:wake", "a:enable", "a:start", "a:update"}));
}

// Destroys or deactivates others while the engine iterates the components.
class Saboteur : public Component {
public:
    std::vector<Ref<SceneObject>> victims;
    bool deactivate = false;
    void onUpdate() override {
        for (auto& v : victims) {
            // The reference reads as null once its object is destroyed, so a victim that is
            // already gone is skipped.
            if (!v) continue;
            if (deactivate)
                v->setActive(false);
            else
                engine().destroy(*v);
        }
    }
};

TEST_F(LifecycleTest, DestroyingAndDisablingDuringUpdateIsSafe) {
    SceneObject& killer = scene.createObject("Killer");
    auto& saboteur = killer.addComponent<Saboteur>();
    SceneObject& victim = scene.createObject("Victim");
    victim.addComponent<Recorder>(journal, "victim");
    SceneObject& sleeper = scene.createObject("Sleeper");
    sleeper.addComponent<Recorder>(journal, "sleeper");
    saboteur.victims = {Ref<SceneObject>(victim)};
    Ref<SceneObject> victimRef(victim);
    player.step();
    // Destruction waits for the end of the frame: the victim still updated this frame.
    EXPECT_FALSE(victimRef);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "victim:update"), journal.end());
    // The destroy hook comes last, after the updates of the other objects in that frame.
    EXPECT_EQ(journal.back(), "victim:destroy");

    journal.clear();
    saboteur.deactivate = true;
    saboteur.victims = {Ref<SceneObject>(sleeper)};
    player.step();
    // The saboteur's update runs before the sleeper's, so the sleeper is disabled at once and gets
    // no update in that same frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"sleeper:disable"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsInScaledTime) {
    SceneObject& obj = scene.createObject("Doomed");
    Ref<SceneObject> ref(obj);
    player.engine().destroy(obj, 0.5);
    player.engine().time().setTimeScale(0);
    // Two seconds of real time pass, but at time scale 0 none of it counts towards the delay.
    player.runSeconds(2);
    EXPECT_TRUE(ref);
    player.engine().time().setTimeScale(1);
    // At 35 frames per second, 17 steps make about 0.486 s, short of 0.5 s; the 18th reaches about
    // 0.514 s.
    player.step(17);
    EXPECT_TRUE(ref);
    player.step(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyedComponentReadsAsNullAndGetsItsHooks) {
    SceneObject& obj = scene.createObject("A");
    auto& rec = obj.addComponent<Recorder>(journal, "a");
    Ref<Recorder> ref(rec);
    player.step();
    // Destroys only the component; the object stays and can still be asked for its components.
    player.engine().destroy(rec);
    player.step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(obj.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal.back(), "a:destroy");
    EXPECT_EQ(journal[journal.size() - 2], "a:disable");
}

}  // namespace

namespace {

// Moves its object to the end of its siblings when it is enabled, as a picture drawn on top does.
class MoveLastOnEnable : public Component {
public:
    void onEnable() override { object().setAsLastSibling(); }
};

TEST_F(LifecycleTest, ChildrenThatReorderThemselvesWhileTheirParentActivatesAreAllActivated) {
    SceneObject& parent = scene.createObject("Parent");
    parent.setActive(false);
    // The parent is inactive here, so no child is enabled, or reordered, until the whole group is
    // activated below.
    for (const char* name : {"A", "B", "C", "D"}) parent.createChild(name).addComponent<MoveLastOnEnable>();
    parent.setActive(true);
    // When A moves last, the order becomes B, C, D, A. A walk by index over the live list would go
    // on to C and skip B, leaving it inactive.
    for (SceneObject* child : parent.children()) EXPECT_TRUE(child->activeInHierarchy()) << child->name();
}

}  // namespace
