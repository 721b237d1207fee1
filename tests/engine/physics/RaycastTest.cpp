/*
 * Checks what a raycast reports: the nearest collider within range, filtered by layer mask and
 * trigger setting, at the place and scale its object has now. Most tests cast from the origin
 * along +z through castForward(), so a unit box at z = 10 is hit at 9.5. Several cast without
 * stepping first, so a query has to see new and deactivated colliders by itself. The last test
 * needs no world and covers layer and tag names.
 */
#include "engine/physics/Layers.h"
#include "engine/physics/Tags.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class RaycastTest : public PhysicsFixture {
protected:
    std::optional<RaycastHit> castForward(float maxDistance, int mask = Layers::kDefaultRaycastLayers,
                                          TriggerInteraction triggers = TriggerInteraction::Collide) {
        return world().raycast(Ray({0, 0, 0}, {0, 0, 1}), maxDistance, mask, triggers);
    }
};

TEST_F(RaycastTest, HonoursTheMaximumDistance) {
    struct Case {
        float frontFace;
        bool hit;
    };
    for (const Case c : {Case{99, true}, Case{101, false}, Case{100.5f, false}, Case{1, true}}) {
        // The wall is 1 deep, so placing its centre half a unit further puts the near face exactly
        // at frontFace. In the 100.5 case the face is just beyond the range of 100.
        SceneObject& wall = box("Wall", {0, 0, c.frontFace + 0.5f}, {4, 4, 1});
        const auto hit = castForward(100);
        ASSERT_EQ(hit.has_value(), c.hit) << c.frontFace;
        if (hit) {
            EXPECT_NEAR(hit->distance, c.frontFace, 1e-3f);
            EXPECT_NEAR(hit->point.z, c.frontFace, 1e-3f);
            EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
            EXPECT_EQ(&hit->collider->object(), &wall);
        }
        // Takes the wall out before the next case; the one at 99 would otherwise be hit when the
        // wall at 101 should be missed.
        wall.setActive(false);
    }
}

TEST_F(RaycastTest, ReturnsTheNearestHit) {
    // The farther box is created first, so returning the first match would fail. Aside is closer
    // still but lies off the ray.
    box("Far", {0, 0, 20});
    box("Near", {0, 0, 10});
    box("Aside", {5, 0, 5});
    const auto hit = castForward(100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "Near");
    EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
}

TEST_F(RaycastTest, LayerMasksChooseWhatCounts) {
    box("Page", {0, 0, 20}).setLayer(Layers::nameToLayer("StickerPage"));
    box("Item", {0, 0, 10}).setLayer(Layers::nameToLayer("HiddenObject"));
    // The nearest of the three, so it shows up whenever a mask lets it through. The default mask
    // leaves its layer out and finds Item behind it.
    box("Ignored", {0, 0, 5}).setLayer(Layers::IgnoreRaycast);
    struct Case {
        int mask;
        // Null means that the ray must hit nothing.
        const char* expected;
    };
    const Case cases[] = {
        {Layers::getMask({"StickerPage"}), "Page"},
        {Layers::getMask({"HiddenObject"}), "Item"},
        {Layers::getMask({"StickerPage", "HiddenObject"}), "Item"},
        {Layers::kDefaultRaycastLayers, "Item"},
        {Layers::kAllLayers, "Ignored"},
        {Layers::getMask({"Balloons", "Cactus"}), nullptr},
        {0, nullptr},
    };
    for (const Case& c : cases) {
        const auto hit = castForward(100, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.mask;
        } else {
            ASSERT_TRUE(hit) << c.mask;
            EXPECT_EQ(hit->collider->object().name(), c.expected) << c.mask;
        }
    }
}

TEST_F(RaycastTest, TriggersCountOnlyWhenAsked) {
    box("Volume", {0, 0, 5}).getComponent<Collider>()->setTrigger(true);
    box("Solid", {0, 0, 10});
    EXPECT_EQ(castForward(100, Layers::kAllLayers, TriggerInteraction::Collide)->collider->object().name(), "Volume");
    // The trigger stands in front of the solid box, so ignoring it means looking on past it, not
    // giving up at the first hit.
    EXPECT_EQ(castForward(100, Layers::kAllLayers, TriggerInteraction::Ignore)->collider->object().name(), "Solid");
}

TEST_F(RaycastTest, SeesCollidersWhereTheirObjectsAreNow) {
    SceneObject& moving = box("Moving", {0, 0, 10});
    steps(1);
    moving.transform().setPosition({0, 0, 30});
    steps(1);
    // The near face is half a unit before the centre: 30 - 0.5. A stale position would give 9.5.
    EXPECT_NEAR(castForward(100)->distance, 29.5f, 1e-3f);
    moving.setActive(false);
    EXPECT_FALSE(castForward(100));
}

TEST_F(RaycastTest, ScaledParentsScaleTheirCollidersShapes) {
    SceneObject& parent = scene.createObject("Parent");
    parent.transform().setLocalScale({1, 1, 4});
    SceneObject& child = parent.createChild("Child");
    child.transform().setLocalPosition({0, 0, 5});  // world z 20
    child.addComponent<SphereCollider>().setRadius(1);  // world radius 4
    // 20 - 4 = 16; a radius left unscaled would give 19.
    EXPECT_NEAR(castForward(100)->distance, 16, 1e-2f);
}

TEST(LayersAndTags, NamesAndMasks) {
    EXPECT_EQ(Layers::nameToLayer("Default"), 0);
    EXPECT_EQ(Layers::nameToLayer("UI"), 5);
    EXPECT_EQ(Layers::nameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(Layers::layerToName(Layers::Cactus), "Cactus");
    EXPECT_EQ(Layers::getMask({"Balloons", "Cactus"}), (1 << Layers::Balloons) | (1 << Layers::Cactus));
    // An unknown name adds no bit, although nameToLayer() returns -1 for it.
    EXPECT_EQ(Layers::getMask({"Cactus", "NoSuchLayer"}), 1 << Layers::Cactus);
    for (std::string_view name : {"HiddenObject", "StickerPage", "TitlePage", "KetchupPage", "Balloons", "Cactus"})
        EXPECT_EQ(Layers::layerToName(Layers::nameToLayer(name)), name);
    for (std::string_view tag : {"Untagged", "MainCamera", "Master", "manager", "pie", "barnaby", "life",
                                 "partyParticles", "zombie", "Platform", "Player", "Cactus"})
        EXPECT_TRUE(Tags::isKnown(tag)) << tag;
    // Tags are case-sensitive: "Master" is known.
    EXPECT_FALSE(Tags::isKnown("master"));
}

}  // namespace
