#include <gtest/gtest.h>

#include <memory>

#include "OffscreenFixture.h"
#include "engine/core/HeadlessPlayer.h"
#include "engine/frontend/OffscreenView.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace engine::testing {
namespace {

std::shared_ptr<Material> flat(const char* name, Color color) {
    auto m = std::make_shared<Material>(name, color);
    m->lit = false;
    return m;
}

// A main camera over an empty black world, looking down at the origin from above or from the front.
struct World {
    HeadlessPlayer player;
    Scene& scene = player.createScene();
    SceneObject& camera = scene.createObject("Camera");

    World() {
        camera.setTag("MainCamera");
        camera.addComponent<Camera>().backgroundColor = Color::black();
        lookFromAbove();
    }
    void lookFromAbove() {
        camera.transform().setPosition({0, 6, 0});
        camera.transform().setEulerAngles({90, 0, 0});
    }
    void lookFromTheFront() {
        camera.transform().setPosition({0, 0, -6});
        camera.transform().setEulerAngles({0, 0, 0});
    }
    // One particle at the origin that lives for as long as the test runs.
    ParticleSystemRenderer& particle(const char* name, std::shared_ptr<Material> material) {
        SceneObject& o = scene.createObject(name);
        auto& system = o.addComponent<ParticleSystem>();
        system.playOnAwake = false;
        system.startSpeed = 0;
        system.startSize = 2;
        system.startLifetime = 100;
        system.emit(1);
        auto& renderer = o.addComponent<ParticleSystemRenderer>();
        renderer.setSharedMaterial(std::move(material));
        return renderer;
    }
    PixelImage render() {
        player.step();
        return view.render(player.engine());
    }
    OffscreenView view{120, 120};
};

// A flat tile whose first slot is its back and whose second is its face: face down it shows its
// back, turned over its face.
TEST(DrawingTest, ATileWithTwoMaterialSlotsDrawsBoth) {
    World world;
    SceneObject& tile = world.scene.createObject("Tile");
    tile.transform().setLocalScale({3, 0.2f, 3});
    tile.addComponent<MeshRenderer>().setSharedMaterials(
        {flat("Back", Color::red()), flat("Face", Color::green())});

    const Rgba8 faceDown = world.render().atScreen(60, 60);
    EXPECT_GT(faceDown.r, 200);
    EXPECT_LT(faceDown.g, 30);

    tile.transform().setEulerAngles({0, 0, 180});
    const Rgba8 turned = world.render().atScreen(60, 60);
    EXPECT_GT(turned.g, 200);
    EXPECT_LT(turned.r, 30);
}

// A green particle over a red floor, in each blend mode and tint.
TEST(DrawingTest, ParticlesBlendByTheirTintedAlphaOrAddUp) {
    struct Case {
        const char* name;
        BlendMode mode;
        float tintAlpha;
        bool redShows, greenShows;
    };
    const Case cases[] = {
        {"alpha, fully tinted", BlendMode::Alpha, 1, false, true},
        {"alpha, tinted half away", BlendMode::Alpha, 0.5f, true, true},
        {"alpha, tinted away", BlendMode::Alpha, 0, true, false},
        {"additive", BlendMode::Additive, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        SceneObject& floor = world.scene.createObject("Floor");
        floor.transform().setLocalScale({10, 0.1f, 10});
        floor.transform().setPosition({0, -1, 0});
        floor.addComponent<MeshRenderer>().setSharedMaterial(flat("Floor", Color::red()));
        auto glow = flat("Glow", Color::green());
        glow->blendMode = c.mode;
        glow->setColor(Material::kTintColor, {1, 1, 1, c.tintAlpha});
        world.particle("Glow", glow);

        const Rgba8 centre = world.render().atScreen(60, 60);
        EXPECT_EQ(centre.r > 60, c.redShows) << int(centre.r);
        EXPECT_EQ(centre.g > 60, c.greenShows) << int(centre.g);
        if (c.mode == BlendMode::Additive) {
            EXPECT_GT(centre.r, 200);  // added to, not mixed with
        }
    }
}

// A blob shadow lies flat on the page: seen from above it is a patch as wide as its object's
// scale, seen edge-on it is nothing; a camera-facing particle shows from the front.
TEST(DrawingTest, FlatParticlesLieOnThePageAndFollowTheirObjectsScale) {
    World world;
    ParticleSystemRenderer& shadow = world.particle("Shadow", flat("Shadow", Color::white()));
    shadow.renderMode = ParticleRenderMode::HorizontalBillboard;
    const int narrow = findInk(world.render()).count;
    EXPECT_GT(narrow, 0);
    shadow.transform().setLocalScale({2, 1, 1});
    const InkBox wide = findInk(world.render());
    EXPECT_GT(wide.count, narrow * 3 / 2);
    EXPECT_GT(wide.maxX - wide.minX, wide.maxY - wide.minY);

    world.lookFromTheFront();
    EXPECT_LT(findInk(world.render()).count, narrow / 10);
    shadow.renderMode = ParticleRenderMode::Billboard;
    EXPECT_GT(findInk(world.render()).count, 0);
}

}  // namespace
}  // namespace engine::testing
