/*
 * Builds small object trees in a headless player and checks lookup, sibling order, reparenting,
 * prefab copies and the text dump, with separate tests for Euler rotations and seeded random
 * ranges. The tree tests share a fixture that gives each one a fresh player and scene. Positions
 * are compared axis by axis with a tolerance, because rotations leave rounding errors.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/HeadlessPlayer.h"
#include "engine/math/Mathf.h"

using namespace engine;

namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class HierarchyTest : public ::testing::Test {
protected:
    HeadlessPlayer player;
    Scene& scene = player.createScene();
};

TEST_F(HierarchyTest, FindByPathTagAndSiblingOrder) {
    SceneObject& master = scene.createObject("Master");
    master.setTag("Master");
    SceneObject& page = master.createChild("Page05");
    SceneObject& a = page.createChild("A");
    page.createChild("B");
    SceneObject& c = page.createChild("C");
    page.setActive(false);

    EXPECT_EQ(player.engine().find("Master/Page05/C"), &c);  // inactive objects are found by path
    EXPECT_EQ(master.find("Page05/A"), &a);
    EXPECT_EQ(player.engine().find("Master/Nope"), nullptr);
    EXPECT_EQ(player.engine().findWithTag("Master"), &master);

    // A, B, C becomes B, C, A, so A gets index 2 and B moves to 0. This works although the page is
    // inactive.
    a.setAsLastSibling();
    EXPECT_EQ(a.siblingIndex(), 2);
    EXPECT_EQ(page.child(0).name(), "B");
}

TEST_F(HierarchyTest, ReparentKeepsWorldPlacementOrLocalValues) {
    SceneObject& parent = scene.createObject("Parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(Quat::euler(0, 90, 0));
    parent.transform().setLocalScale({2, 2, 2});
    SceneObject& obj = scene.createObject("Obj");
    obj.transform().setPosition({10, 0, 5});

    obj.setParent(&parent, true);
    expectNear(obj.transform().position(), {10, 0, 5});
    // The world offset from the parent is (0, 0, 5). Undoing the 90 degree turn about y gives (-5,
    // 0, 0), and dividing by the scale of 2 gives -2.5.
    expectNear(obj.transform().localPosition(), {-2.5f, 0, 0});
    expectNear(obj.transform().localScale(), {0.5f, 0.5f, 0.5f});

    SceneObject& other = scene.createObject("Other");
    other.transform().setLocalPosition({1, 2, 3});
    other.setParent(&parent, false);
    expectNear(other.transform().localPosition(), {1, 2, 3});
    // Here the local values stay and the world place changes: (1, 2, 3) scales to (2, 4, 6), turns
    // to (6, 4, -2) and lands at (16, 4, -2).
    expectNear(other.transform().position(), parent.transform().transformPoint({1, 2, 3}));
}

TEST(EulerTest, RoundTripsAndAppliesZThenXThenY) {
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {45, 270, 0}, {300, 15, 170}, {89, 0, 45}};
    for (Vec3 e : cases) {
        const Quat q = Quat::euler(e);
        // Different angle triples can describe one rotation, so the rebuilt quaternions are
        // compared, not the angles.
        const Quat back = Quat::euler(q.eulerAngles());
        EXPECT_LT(Quat::angle(q, back), 0.05f) << e.x << "," << e.y << "," << e.z;
    }
    // z first, then x, then y.
    const Quat q = Quat::euler(30, 60, 90);
    // The rightmost factor acts on a vector first.
    const Quat composed = Quat::angleAxis(60, Vec3::up()) * Quat::angleAxis(30, Vec3::right()) *
                          Quat::angleAxis(90, Vec3::forward());
    EXPECT_LT(Quat::angle(q, composed), 1e-3f);
    expectNear(Quat::euler(0, 90, 0) * Vec3::forward(), Vec3::right());
}

TEST_F(HierarchyTest, PrefabCopiesAsChildOrInTheWorld) {
    SceneObject& parent = scene.createObject("Parent");
    parent.transform().setPosition({0, 5, 0});
    Prefab prefab{"Splat", [](SceneObject& root) {
                      root.transform().setLocalPosition({1, 0, 0});
                      root.createChild("Drop");
                  }};
    SceneObject& asChild = player.engine().instantiate(prefab, &parent);
    expectNear(asChild.transform().position(), {1, 5, 0});
    EXPECT_NE(asChild.find("Drop"), nullptr);
    EXPECT_TRUE(asChild.find("Drop")->activeInHierarchy());

    // The pose given here is in world space: it replaces the position set by the prefab's builder,
    // and the parent's offset does not shift it.
    SceneObject& placed = player.engine().instantiate(prefab, {3, 3, 3}, Quat::euler(0, 45, 0), &parent);
    expectNear(placed.transform().position(), {3, 3, 3});
    EXPECT_LT(Quat::angle(placed.transform().rotation(), Quat::euler(0, 45, 0)), 1e-3f);
}

TEST_F(HierarchyTest, DumpShowsActivityComponentsAndTree) {
    SceneObject& root = scene.createObject("Root");
    root.createChild("Off").setActive(false);
    std::ostringstream out;
    player.engine().dump(out, &root);
    // A plus marks an active object and a minus an inactive one, with two spaces of indent per
    // level.
    EXPECT_EQ(out.str(), "+ Root\n  - Off\n");
}

TEST(RandomTest, RangesHonourTheirBoundsAndSeeds) {
    Random a(42), b(42);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.range(0, 3);
        EXPECT_EQ(v, b.range(0, 3));
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        sawLow |= v == 0;
        const float f = a.range(-1.f, 1.f);
        // Draws a float from b as well, so both generators stay at the same point of their
        // sequence for the next integer comparison.
        b.range(-1.f, 1.f);
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(a.range(5, 5), 5);
}

}  // namespace
