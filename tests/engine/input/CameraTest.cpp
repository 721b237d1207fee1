/*
 * Checks which camera counts as the main one and how cameras convert between world points, screen
 * points and rays. The fixture gives each test a fresh player and scene, and camera() adds another
 * camera on each call. The expected numbers assume a screen of 1080 × 1920 until a test resizes
 * it.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    Camera& camera(const std::string& tag = "Untagged") {
        SceneObject& o = scene.createObject("Cam");
        o.setTag(tag);
        return o.addComponent<Camera>();
    }
    HeadlessPlayer player;
    // Must stay below player, since members are initialised in the order of their declaration.
    Scene& scene = player.createScene();
};

void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheMarkedOne) {
    EXPECT_EQ(Camera::main(player.engine()), nullptr);
    Camera& marked = camera();
    EXPECT_EQ(Camera::main(player.engine()), nullptr);
    marked.markedMain = true;
    EXPECT_EQ(Camera::main(player.engine()), &marked);
    Camera& tagged = camera("MainCamera");
    EXPECT_EQ(Camera::main(player.engine()), &tagged);
    tagged.object().setActive(false);
    EXPECT_EQ(Camera::main(player.engine()), &marked);
}

TEST_F(CameraTest, ScreenCentreLooksStraightAhead) {
    Camera& cam = camera();
    cam.transform().setPosition({1, 2, 3});
    cam.transform().setEulerAngles({0, 90, 0});  // looking along +x
    const Ray ray = cam.screenPointToRay({540, 960});
    expectNear(ray.direction, {1, 0, 0});
    // The near plane lies 0.3 ahead along +x, so x is 1 + 0.3.
    expectNear(ray.origin, {1.3f, 2, 3});  // on the near plane
}

TEST_F(CameraTest, PerspectiveAndOrthographicRoundTrips) {
    for (bool ortho : {false, true}) {
        Camera& cam = camera();
        cam.orthographic = ortho;
        cam.transform().setPosition({0, 5, -10});
        cam.transform().setEulerAngles({20, 10, 0});
        const Vec3 world{1.5f, 2, 4};
        const Vec3 screen = cam.worldToScreenPoint(world);
        // The screen point's z carries the depth, without which the way back would be ambiguous.
        expectNear(cam.screenToWorldPoint(screen), world);
        const Ray ray = cam.screenPointToRay({screen.x, screen.y});
        // The ray passes through the point.
        const Vec3 toPoint = world - ray.origin;
        // The dot product is the distance along the ray to the spot nearest the point, so the two
        // agree only if the ray passes through it.
        expectNear(ray.point(Vec3::dot(toPoint, ray.direction)), world, 2e-3f);
        cam.object().setActive(false);
    }
}

TEST_F(CameraTest, TopOfTheViewMatchesTheFieldOfView) {
    Camera& cam = camera();
    cam.fieldOfView = 90;  // at distance 10 the view is 20 units high
    const Vec3 top = cam.worldToScreenPoint({0, 10, 10});
    EXPECT_NEAR(top.x, 540, 1e-2f);
    EXPECT_NEAR(top.y, 1920, 1e-2f);
    EXPECT_NEAR(top.z, 10, 1e-4f);
    player.engine().system<Screen>().setSize(1920, 1080);  // landscape: same height, wider
    // Half the height is 10, so half the width is 10 × 1920 / 1080, about 17.8, which lands on the
    // right edge.
    const Vec3 right = cam.worldToScreenPoint({10.f * 1920 / 1080, 0, 10});
    EXPECT_NEAR(right.x, 1920, 0.1f);
}

}  // namespace
