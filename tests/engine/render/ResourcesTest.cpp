/*
 * Checks that named assets are built by registered factories, once for each engine. A registration
 * at namespace scope supplies the factory before any test runs, and Resources calls it on demand
 * and keeps the result under its name and type.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/Resources.h"

using namespace engine;

namespace {

struct PaletteAsset : Asset {
    Color red{0.8f, 0, 0, 1};
};

const ResourceRegistration palette("TestPalette", [] { return std::make_shared<PaletteAsset>(); });

TEST(ResourcesTest, LoadsByNameOncePerEngine) {
    // Declared outside the block so the first asset outlives its engine. Its address then cannot
    // be reused, and the check that the second engine's asset is a different one stays meaningful.
    std::shared_ptr<PaletteAsset> first;
    {
        HeadlessPlayer player;
        Resources& resources = player.engine().system<Resources>();
        first = resources.load<PaletteAsset>("TestPalette");
        ASSERT_TRUE(first);
        // The factory sets no name; loading fills it in from the registered one.
        EXPECT_EQ(first->name, "TestPalette");
        // Changes the loaded asset, so that a second engine sharing it would show black instead of
        // the original red.
        first->red = Color::black();
        EXPECT_EQ(resources.load<PaletteAsset>("TestPalette"), first);
        EXPECT_EQ(resources.load<Material>("TestPalette"), nullptr);  // another type
        EXPECT_EQ(resources.load<PaletteAsset>("Missing"), nullptr);

        resources.add("Red", std::make_shared<Material>("Red", Color::red()));
        EXPECT_EQ(resources.load<Material>("Red")->color, Color::red());
    }
    HeadlessPlayer next;  // a new engine makes its own, unchanged asset
    const auto again = next.engine().system<Resources>().load<PaletteAsset>("TestPalette");
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->red, (Color{0.8f, 0, 0, 1}));
}

}  // namespace
