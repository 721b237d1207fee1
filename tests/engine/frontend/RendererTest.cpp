/*
 * Feeds small draw lists to the renderer and checks single pixels or the bounds of the ink.
 * Together the tests pin down screen orientation, mesh depth, sprite order, the placing and
 * cropping of pictures, and particle positions. Most tests build a list on a black screen and draw
 * it once through the shared fixture. Tests with meshes, sprites or particles also set the front
 * camera.
 */
#include <gtest/gtest.h>

#include "OffscreenFixture.h"

namespace engine::testing {
namespace {

using RendererTest = OffscreenFixture;

TEST_F(RendererTest, RedBoxCoversTheCentre) {
    DrawList list = blackScreen();
    list.camera = frontCamera(list);
    list.meshes.push_back({PrimitiveShape::Box, Mat4::identity(), {Color::red()}});
    const PixelImage image = draw(list);

    const Rgba8 centre = image.atScreen(list.width / 2, list.height / 2);
    EXPECT_GT(centre.r, 120);
    EXPECT_LT(centre.g, 20);
    EXPECT_LT(centre.b, 20);
    // Two opposite corners must be exactly black, which shows that the box does not simply fill
    // the view.
    EXPECT_EQ(image.atScreen(2, 2), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(image.atScreen(list.width - 3, list.height - 3), (Rgba8{0, 0, 0, 255}));
}

TEST_F(RendererTest, WorldAxesLandOnTheScreenTheWayTheyPoint) {
    struct Case {
        Vec3 position;
        bool right, up;
    } cases[] = {{{1.2f, 1.2f, 0}, true, true},
                 {{-1.2f, 1.2f, 0}, false, true},
                 {{1.2f, -1.2f, 0}, true, false},
                 {{-1.2f, -1.2f, 0}, false, false}};
    // Each case draws a fresh list, so the ink box belongs to one sphere and its middle tells the
    // side. A flipped axis would put the sphere at +1.2 in the wrong half.
    for (const Case& c : cases) {
        DrawList list = blackScreen();
        list.camera = frontCamera(list);
        list.meshes.push_back({PrimitiveShape::Sphere, Mat4::translation(c.position), {Color::white(), {}, false}});
        const InkBox ink = findInk(draw(list));
        ASSERT_GT(ink.count, 0);
        const float cx = (ink.minX + ink.maxX) / 2.f, cy = (ink.minY + ink.maxY) / 2.f;
        EXPECT_EQ(cx > list.width / 2.f, c.right) << c.position.x << "," << c.position.y;
        EXPECT_EQ(cy > list.height / 2.f, c.up) << c.position.x << "," << c.position.y;
    }
}

TEST_F(RendererTest, NearerMeshHidesFartherOne) {
    DrawList list = blackScreen();
    list.camera = frontCamera(list);
    // The nearer green box is listed first: depth, not order, decides.
    list.meshes.push_back({PrimitiveShape::Box, Mat4::translation({0, 0, -1}), {Color::green(), {}, false}});
    // This box is three times as wide and high, so it also covers the centre. Drawn second without
    // a depth test, it would turn the centre red.
    list.meshes.push_back({PrimitiveShape::Box, Mat4::scale({3, 3, 1}), {Color::red(), {}, false}});
    const Rgba8 centre = draw(list).atScreen(list.width / 2, list.height / 2);
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.r, 20);
}

TEST_F(RendererTest, HigherSortingOrderDrawsOverLowerWhateverTheListOrder) {
    DrawList list = blackScreen();
    list.camera = frontCamera(list);
    SpriteDraw front{Mat4::identity(), {2, 2}};
    front.color = Color::blue();
    front.sortingOrder = 5;
    // The copy keeps transform and size, so the two sprites overlap fully and differ only in
    // colour and order.
    SpriteDraw back = front;
    back.color = Color::red();
    back.sortingOrder = 1;
    // The sprite with order 5 is listed first, so drawing in plain list order would leave red on
    // top.
    list.sprites = {front, back};
    const Rgba8 centre = draw(list).atScreen(list.width / 2, list.height / 2);
    EXPECT_GT(centre.b, 200);
    EXPECT_LT(centre.r, 20);
}

// A picture in four quadrants: red, green on the top half; blue, white below.
TextureHandle quadrants() {
    auto image = std::make_shared<PixelImage>(8, 8);
    // Indexed by row, then column. Dividing by 4 maps rows 0 to 3 to the first pair, so row 0 must
    // be the picture's top.
    const Rgba8 colours[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}}, {{0, 0, 255, 255}, {255, 255, 255, 255}}};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) image->set(x, y, colours[y / 4][x / 4]);
    return image;
}

TEST_F(RendererTest, PicturesKeepTheirTopRowAtTheTop) {
    DrawList list = blackScreen();
    // The rectangle spans 20 to 220 both ways, so the colours meet at 120. Each of the 8 picture
    // pixels covers 25 screen pixels, and the samples lie far enough from the seams for exact
    // colours.
    list.ui.push_back(UiImageDraw{{20, 20, 200, 200}, Color::white(), quadrants()});
    const PixelImage image = draw(list);
    EXPECT_EQ(image.atScreen(50, 190), (Rgba8{255, 0, 0, 255}));   // top left
    EXPECT_EQ(image.atScreen(190, 190), (Rgba8{0, 255, 0, 255}));  // top right
    EXPECT_EQ(image.atScreen(50, 50), (Rgba8{0, 0, 255, 255}));    // bottom left
    EXPECT_EQ(image.atScreen(5, 5), (Rgba8{0, 0, 0, 255}));        // outside the rectangle
}

TEST_F(RendererTest, BackgroundFillsTheScreenKeepingItsShape) {
    // To fill a height of 400 the square becomes 400 wide, and 100 pixels are lost on each side.
    DrawList list = blackScreen(200, 400);
    list.background = quadrants();  // square: its left and right edges are cropped away
    const PixelImage image = draw(list);
    EXPECT_EQ(image.atScreen(0, 399), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.atScreen(199, 399), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(image.atScreen(0, 0), (Rgba8{0, 0, 255, 255}));
    // Only the middle half of the picture's width shows, so the colours change at the centre.
    EXPECT_EQ(image.atScreen(60, 300), (Rgba8{255, 0, 0, 255}));
    // A picture cropped on its right side only would change colour at x = 200, and this pixel
    // would still be red.
    EXPECT_EQ(image.atScreen(140, 300), (Rgba8{0, 255, 0, 255}));
}

TEST_F(RendererTest, ParticlesDrawCameraFacingDots) {
    DrawList list = blackScreen();
    list.camera = frontCamera(list);
    ParticleBatch batch;
    batch.particles.push_back({{0, 0, 0}, 1.f, 0, Color::white()});
    list.particles.push_back(batch);
    const InkBox ink = findInk(draw(list));
    ASSERT_GT(ink.count, 0);
    EXPECT_NEAR((ink.minX + ink.maxX) / 2.f, list.width / 2.f, 2);
    EXPECT_NEAR((ink.minY + ink.maxY) / 2.f, list.height / 2.f, 2);
}

}  // namespace
}  // namespace engine::testing
