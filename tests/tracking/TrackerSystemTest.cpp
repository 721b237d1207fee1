/*
 * Drives the tracker system with a scripted source inside a headless player, so sightings of pages
 * are written by hand and no picture is involved. A test queues states and poses on the script,
 * steps the player so that the tracker takes them in, then checks two results: the state changes
 * the registered handlers heard, and where the page and the camera ended up. The rule behind the
 * pose tests is that the page in view defines the origin and the camera is moved around it.
 * Nothing queued on the script shows before the next step.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <cmath>

#include "engine/core/HeadlessPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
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
        // The raw pointer is taken before the move, because the system owns the source from then
        // on. Tests keep scripting through it, so it is good only as long as the system holds this
        // source.
        script = source.get();
        player.engine().system<tracking::TrackerSystem>().setSource(std::move(source));
    }

    tracking::ImageTargetBehaviour& addTarget(const std::string& name, Listener*& listener) {
        SceneObject& obj = scene.createObject(name);
        auto& target = obj.addComponent<tracking::ImageTargetBehaviour>();
        listener = &obj.addComponent<Listener>();
        Listener* l = listener;
        // The component is both the owner the registration is tied to and the place where changes
        // are stored. The lambda holds its own copy of the pointer, so it does not depend on the
        // caller's variable that was filled through the reference.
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
    // The list still holds the first step's entry, so this step adds two. The changes queued
    // within one frame arrive one by one and in order; they are not merged into a single change
    // from Tracked to NoPose, and the repeated Tracked adds nothing.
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
    // The handler is registered on PageA but owned by a component of another object, so the owner
    // can go away while the target lives on.
    a->object().getComponent<tracking::ImageTargetBehaviour>()->RegisterTrackableEventHandler(
        gone, [&](TrackingState, TrackingState) { ++calls; });
    player.engine().destroy(other);
    player.step();
    script->find("PageA");
    player.step();
    EXPECT_EQ(calls, 0);
    // The page's own handler still heard the find, which shows that the change was delivered and
    // only the handler with the destroyed owner was left out.
    EXPECT_EQ(a->heard.size(), 1u);
}

// Where a page lies as seen from a camera placed at `position` with `rotation`, the page itself
// lying at the origin with the world's axes.
tracking::TargetPose poseSeenFrom(Vec3 position, Quat rotation) {
    // This is the inverse of the camera's placement. For a camera at (0, 30, 0) pitched 90 degrees
    // to look straight down, the offset to the page is (0, -30, 0), which the inverse rotation
    // turns into (0, 0, 30): 30 units straight ahead.
    return {rotation.inverse() * (Vec3{} - position), rotation.inverse()};
}

void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(TrackerSystemTest, ThePageInViewStaysAtTheOriginAndTheCameraMoves) {
    SceneObject& cam = scene.createObject("ARCamera");
    cam.addComponent<tracking::ARCamera>();
    Listener* a = nullptr;
    Listener* b = nullptr;
    auto& pageA = addTarget("PageA", a);
    auto& pageB = addTarget("PageB", b);

    const Vec3 from{3, 20, -12};
    const Quat looking = Quat::euler({55, -10, 5});
    script->set("PageA", TrackingState::Tracked, poseSeenFrom(from, looking));
    player.step();
    expectNear(pageA.transform().position(), {});
    // Orientations are compared through the directions they produce. Comparing quaternion
    // components would be too strict, since q and -q are the same rotation.
    expectNear(pageA.transform().rotation() * Vec3::up(), Vec3::up());
    expectNear(cam.transform().position(), from);
    expectNear(cam.transform().forward(), looking * Vec3::forward());
    EXPECT_EQ(player.engine().system<tracking::TrackerSystem>().pageInView(), &pageA);

    // A second page seen at the same time lies where the moved camera sees it.
    const tracking::TargetPose besideA{{8, -2, 30}, Quat::euler({-90, 0, 0})};
    // PageB is only Limited while PageA is Tracked, so PageA keeps the origin and PageB is placed
    // relative to the camera.
    script->set("PageB", TrackingState::Limited, besideA);
    player.step();
    expectNear(pageB.transform().position(), cam.transform().transformPoint(besideA.position));
    expectNear(pageA.transform().position(), {});

    // Losing the page keeps the camera where it was; finding the other page brings that one to
    // the origin and moves the camera to it.
    script->set("PageA", TrackingState::NoPose, tracking::TargetPose{{5, 5, 5}, Quat::identity()});
    // The pose sent along with NoPose differs from the last one, so the camera would visibly jump
    // if the pose of a lost page were still applied.
    player.step();
    expectNear(cam.transform().position(), from);
    const Vec3 overB{0, 30, -5};
    script->set("PageB", TrackingState::Tracked, poseSeenFrom(overB, Quat::euler({80, 0, 0})));
    player.step();
    EXPECT_EQ(player.engine().system<tracking::TrackerSystem>().pageInView(), &pageB);
    expectNear(pageB.transform().position(), {});
    expectNear(cam.transform().position(), overB);
}

TEST_F(TrackerSystemTest, APageFoundWithoutAPoseLeavesTheCameraAlone) {
    SceneObject& cam = scene.createObject("ARCamera");
    cam.addComponent<tracking::ARCamera>();
    // A position away from the origin makes any unwanted move or reset of the camera show up in
    // the check.
    cam.transform().setPosition({0, 27, -16});
    Listener* a = nullptr;
    auto& pageA = addTarget("PageA", a);
    script->find("PageA");
    player.step();
    expectNear(cam.transform().position(), {0, 27, -16});
    expectNear(pageA.transform().position(), {});
}

// Notes the taps its object receives.
class TapCounter : public Component {
public:
    int taps = 0;
    void onTap() override { ++taps; }
};

// Wherever the phone is, a tap on the page's centre in the picture reaches the object standing at
// the page's centre: the tap's ray starts from the moved camera.
TEST_F(TrackerSystemTest, ATapAtThePageCentreHitsItsCentreFromEveryCameraPose) {
    SceneObject& cam = scene.createObject("ARCamera");
    cam.setTag("MainCamera");
    cam.addComponent<tracking::ARCamera>();
    auto& camera = cam.addComponent<Camera>();
    Listener* a = nullptr;
    auto& page = addTarget("PageA", a);
    SceneObject& centre = page.object().createChild("Centre");
    centre.transform().setLocalScale({2, 2, 2});
    centre.addComponent<BoxCollider>();
    auto& centreTaps = centre.addComponent<TapCounter>();
    SceneObject& corner = page.object().createChild("Corner");
    // The corner box stands well off the centre, so its counter catches a ray that goes astray. It
    // must stay at zero through all the cases.
    corner.transform().setLocalPosition({8, 0, 12});
    corner.transform().setLocalScale({2, 2, 2});
    corner.addComponent<BoxCollider>();
    auto& cornerTaps = corner.addComponent<TapCounter>();

    struct Case {
        const char* name;
        Vec3 position;
        Quat rotation;
    };
    const Case cases[] = {
        {"straight above", {0, 30, 0}, Quat::euler({90, 0, 0})},
        {"from the reader's side, tilted", {0, 22, -18}, Quat::euler({50, 0, 0})},
        {"from the left, turned and rolled", {-20, 18, 4}, Quat::euler({40, 75, 12})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Where the page's centre shows in the picture, worked out from the pose alone.
        const tracking::TargetPose pose = poseSeenFrom(c.position, c.rotation);
        // Pinhole projection: at depth 1 the picture reaches tan(fov / 2) up and down, and that
        // times the aspect to the sides. Dividing by depth and these extents gives -1 to 1, which
        // is then mapped to 0 to the screen size. Straight above, x and y are 0 and the pixel is
        // the screen's middle; in the tilted case the centre lies about 28.4 ahead and 0.35 below
        // the axis, so the pixel falls slightly lower.
        const float halfHeight = std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180.f);
        const Vec2 screen = camera.screenSize();
        const Vec2 pixel{(pose.position.x / (pose.position.z * halfHeight * camera.aspect()) + 1) * 0.5f * screen.x,
                         (pose.position.y / (pose.position.z * halfHeight) + 1) * 0.5f * screen.y};

        script->set("PageA", TrackingState::Tracked, pose);
        player.step();
        expectNear(centre.transform().position(), {});
        // The counter keeps running from case to case, so each one is measured against its own
        // starting value.
        const int before = centreTaps.taps;
        player.engine().system<Input>().tap(pixel);
        player.step(2);
        EXPECT_EQ(centreTaps.taps, before + 1);
        EXPECT_EQ(cornerTaps.taps, 0);
        // Losing the page lets the next case start with a fresh find from a new pose.
        script->lose("PageA");
        player.step();
    }
}

}  // namespace
