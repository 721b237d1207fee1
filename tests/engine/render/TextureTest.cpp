/*
 * Checks the pixel storage of textures and the world size of sprites cut from them. Pixels are
 * edited in memory and count as uploaded only after apply(), and a sprite's size is its rectangle
 * divided by its pixels per unit.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

TEST(TextureTest, PixelsReadWriteAndUpload) {
    auto texture = Texture::create(4, 2, {0, 0, 0, 255});
    texture->setPixel(3, 1, Color::red());
    texture->setPixel(9, 9, Color::green());  // outside: ignored
    const std::vector<Color> pixels = texture->getPixels();
    ASSERT_EQ(pixels.size(), 8u);
    // Pixels are stored row by row, so (3, 1) in a texture 4 wide is index 1 × 4 + 3 = 7, the last
    // of the 8.
    EXPECT_EQ(pixels[1 * 4 + 3], Color::red());  // bottom row first
    EXPECT_EQ(texture->getPixel(3, 1), Color::red());

    // A recoloured copy of the same size, as a menu tint makes one.
    auto copy = Texture::create(texture->width(), texture->height());
    std::vector<Color> tinted = pixels;
    for (Color& c : tinted) c = {c.r, 0.5f, c.b, c.a};
    copy->setPixels(tinted);
    // Setting pixels alone uploads nothing, so several edits can share one apply().
    EXPECT_EQ(copy->uploadCount(), 0u);
    copy->apply();
    EXPECT_EQ(copy->uploadCount(), 1u);
    // Green 0.5 is 127.5 out of 255 and is rounded up to 128.
    EXPECT_EQ(copy->getPixels32()[7], (Color32{255, 128, 0, 255}));

    // Three colours for eight pixels: nothing is written, not even the first three.
    copy->setPixels(std::vector<Color>(3, Color::white()));  // wrong size: refused whole
    EXPECT_EQ(copy->getPixels32()[7], (Color32{255, 128, 0, 255}));

    texture->readable = false;
    EXPECT_TRUE(texture->getPixels().empty());
}

TEST(TextureTest, SpriteSizeInWorldUnits) {
    auto sprite = Sprite::create(Texture::create(200, 100));
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 200, 100}));
    // Without further arguments a sprite covers the whole texture at 100 pixels per unit, so 200 ×
    // 100 pixels become 2 × 1.
    EXPECT_EQ(sprite->worldSize(), (Vec2{2, 1}));
    auto part = Sprite::create(sprite->texture, {0, 0, 50, 50}, {0, 0}, 25);
    // 50 pixels at 25 per unit make 2 units each way.
    EXPECT_EQ(part->worldSize(), (Vec2{2, 2}));
}

}  // namespace
