/*
 * Checks the value behaviour of materials and how renderers share them. A Material copies like a
 * plain value, whereas renderers hold shared pointers to one and switch to a private copy when
 * asked for a material to change. The last test follows that switch and also covers renderers with
 * a list of materials.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace engine;

namespace {

TEST(MaterialTest, CopiesStayIndependent) {
    Material original("Shadow", Color::black());
    original.setColor(Material::kTintColor, {1, 1, 1, 0.5f});
    original.setFloat("_Glossiness", 0.2f);

    Material copy = original;
    copy.setColor(Material::kTintColor, {1, 1, 1, 0.1f});
    // Writing the main colour as a property also changes the color field, as the check on
    // copy.color below shows.
    copy.setColor(Material::kMainColor, Color::red());
    copy.setFloat("_Glossiness", 0.9f);

    EXPECT_EQ(original.getColor(Material::kTintColor).a, 0.5f);
    EXPECT_EQ(original.color, Color::black());
    EXPECT_EQ(original.getFloat("_Glossiness"), 0.2f);
    EXPECT_EQ(copy.getColor(Material::kTintColor).a, 0.1f);
    EXPECT_EQ(copy.color, Color::red());
    EXPECT_FALSE(original.hasProperty("_Missing"));
    // Reading a colour that was never set gives white, so callers that need to tell the two apart
    // must ask hasProperty().
    EXPECT_EQ(original.getColor("_Missing"), Color::white());
}

TEST(MaterialTest, ItsTintColourTintsWhatItDraws) {
    Material shadow("Shadow", {0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(shadow.drawnColor(), shadow.color);
    shadow.setColor(Material::kTintColor, {1, 0.5f, 1, 0.25f});
    // The tint multiplies each channel, alpha included: 0.5 × 1, 0.5 × 0.5, 0.5 × 1 and 1 × 0.25.
    // With no tint set, the colour is drawn as it is.
    EXPECT_EQ(shadow.drawnColor(), (Color{0.5f, 0.25f, 0.5f, 0.25f}));
}

TEST(MaterialTest, RendererCopiesTheSharedMaterialWhenItIsChanged) {
    HeadlessPlayer player;
    Scene& scene = player.createScene();
    auto shared = std::make_shared<Material>("Balloon", Color::blue());
    MeshRenderer& a = scene.createObject("A").addComponent<MeshRenderer>();
    MeshRenderer& b = scene.createObject("B").addComponent<MeshRenderer>();
    a.setSharedMaterial(shared);
    b.setSharedMaterial(shared);

    // material() is the call that makes the private copy; from then on sharedMaterial() of this
    // renderer returns the copy too, while b still points at the original.
    a.material()->color = Color::red();
    EXPECT_EQ(shared->color, Color::blue());
    EXPECT_EQ(b.sharedMaterial()->color, Color::blue());
    EXPECT_EQ(a.sharedMaterial()->color, Color::red());
    EXPECT_EQ(a.material(), a.material());  // one copy, made once

    // Changing the shared asset reaches every renderer still sharing it.
    shared->color = Color::green();
    EXPECT_EQ(b.sharedMaterial()->color, Color::green());

    // Giving a skinned body another material swaps only the first of its list.
    SkinnedMeshRenderer& body = scene.createObject("Zombie").addComponent<SkinnedMeshRenderer>();
    auto skin = std::make_shared<Material>("Skin");
    auto eyes = std::make_shared<Material>("Eyes");
    body.setSharedMaterials({skin, eyes});
    auto hit = std::make_shared<Material>("Hit", Color::red());
    body.setMaterial(hit);
    ASSERT_EQ(body.sharedMaterials().size(), 2u);
    // The single-material calls stand for slot 0 of the list, so the eyes in slot 1 keep their
    // material and the list keeps its length.
    EXPECT_EQ(body.sharedMaterial(), hit);
    EXPECT_EQ(body.sharedMaterials()[1], eyes);
}

}  // namespace
