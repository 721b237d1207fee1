#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/HeadlessPlayer.h"
#include "tracking/ARCamera.h"
#include "tracking/ImageTargetBehaviour.h"
#include "tracking/ScriptedTrackerSource.h"
#include "tracking/TrackerSystem.h"

using namespace engine;
using tracking::TrackingState;

namespace {

using Change = std::pair<TrackingState, TrackingState>;

class Listener : public Component {
public:
    std::vector<Change> heard;
};

class TrackerSystemTest : public ::testing::Test {
protected:
    TrackerSystemTest() {
        auto source = std::make_unique<tracking::ScriptedTrackerSource>();
        script = source.get();
        player.engine().system<tracking::TrackerSystem>().setSource(std::move(source));
    }

    tracking::ImageTargetBehaviour& addTarget(const std::string& name, Listener*& listener) {
        SceneObject& obj = scene.createObject(name);
        auto& target = obj.addComponent<tracking::ImageTargetBehaviour>();
        listener = &obj.addComponent<Listener>();
        Listener* l = listener;
        target.RegisterTrackableEventHandler(*l, [l](TrackingState p, TrackingState n) { l->heard.emplace_back(p, n); });
        return target;
    }

    HeadlessPlayer player;
    Scene& scene = player.createScene();
    tracking::ScriptedTrackerSource* script = nullptr;
};

TEST_F(TrackerSystemTest, DeliversChangesWithPreviousStateOnTheNextFrameOnly) {
    Listener* a = nullptr;
    Listener* b = nullptr;
    auto& pageA = addTarget("PageA", a);
    addTarget("PageB", b);

    script->find("PageA");
    EXPECT_TRUE(a->heard.empty());  // nothing before the tracker's update
    player.step();
    EXPECT_EQ(a->heard, (std::vector<Change>{{TrackingState::NoPose, TrackingState::Tracked}}));
    EXPECT_EQ(pageA.currentStatus(), TrackingState::Tracked);
    EXPECT_TRUE(b->heard.empty());

    script->find("PageA");  // same state again: not a change
    script->set("PageA", TrackingState::ExtendedTracked);
    script->lose("PageA");
    script->set("Nowhere", TrackingState::Tracked);  // unknown targets are ignored
    player.step();
    EXPECT_EQ(a->heard, (std::vector<Change>{{TrackingState::NoPose, TrackingState::Tracked},
                                             {TrackingState::Tracked, TrackingState::ExtendedTracked},
                                             {TrackingState::ExtendedTracked, TrackingState::NoPose}}));
}

TEST_F(TrackerSystemTest, HandlersOfDestroyedOwnersAreNotCalled) {
    Listener* a = nullptr;
    addTarget("PageA", a);
    SceneObject& other = scene.createObject("Other");
    auto& gone = other.addComponent<Listener>();
    int calls = 0;
    a->object().getComponent<tracking::ImageTargetBehaviour>()->RegisterTrackableEventHandler(
        gone, [&](TrackingState, TrackingState) { ++calls; });
    player.engine().destroy(other);
    player.step();
    script->find("PageA");
    player.step();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(a->heard.size(), 1u);
}

TEST_F(TrackerSystemTest, PosePlacesTheTargetRelativeToTheARCamera) {
    SceneObject& cam = scene.createObject("ARCamera");
    cam.addComponent<tracking::ARCamera>();
    cam.transform().setPosition({0, 1, 0});
    Listener* a = nullptr;
    auto& target = addTarget("PageA", a);

    script->set("PageA", TrackingState::Tracked, tracking::TargetPose{{0, 0, 2}, Quat::identity()});
    player.step();
    const Vec3 p = target.transform().position();
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 1);
    EXPECT_FLOAT_EQ(p.z, 2);

    // Losing the page keeps it where it was last seen.
    script->set("PageA", TrackingState::NoPose, tracking::TargetPose{{5, 5, 5}, Quat::identity()});
    player.step();
    EXPECT_FLOAT_EQ(target.transform().position().z, 2);
}

}  // namespace
