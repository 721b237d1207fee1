/*
 * Builds small draw lists by hand, renders each with both the CPU renderer and the GL renderer,
 * and requires the two pictures to be nearly equal. Helpers make test pictures, matrices and
 * meshes; a table of named cases fills the lists; one parameterized test runs them. That test
 * prepares the screen, clear colour and camera first and calls the case's fill afterwards, so a
 * case may add to the list or take away what was set. A separate test, without GL, checks how long
 * the CPU renderer keeps the mip chains it makes from pictures.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "OffscreenFixture.h"
#include "PictureDifference.h"
#include "engine/frontend/SoftwareRenderer.h"

namespace engine::testing {
namespace {

// Cells alternate by the parity of their column plus row, counted from pixel (0, 0), whose cell
// gets `b`. With cells of 8, pixel (8, 0) gives 1 + 0, odd, so `a`; pixel (8, 8) gives 2, so `b`
// again.
std::shared_ptr<PixelImage> checker(int width, int height, int cell, Rgba8 a, Rgba8 b) {
    auto image = std::make_shared<PixelImage>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image->set(x, y, ((x / cell + y / cell) % 2) ? a : b);
    return image;
}

// A picture with a gradient across and a soft-edged disc, for sampling and alpha.
std::shared_ptr<PixelImage> discPicture(int size) {
    auto image = std::make_shared<PixelImage>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f) / size - 0.5f, dy = (y + 0.5f) / size - 0.5f;
            // Pixel centres are measured from the middle, and `r` is scaled to reach about 1 at
            // the middle of each side and about 1.41 in the corners.
            const float r = std::sqrt(dx * dx + dy * dy) * 2;
            const auto alpha = static_cast<std::uint8_t>(std::clamp(1.3f - r, 0.f, 1.f) * 255);
            // Opaque up to r = 0.3, then fading to nothing at 1.3: the corners vanish, while the
            // middle of a side keeps about 0.3 × 255 = 76. The clamp also keeps the casts to a
            // byte in range.
            image->set(x, y, {static_cast<std::uint8_t>(x * 255 / size), 120, static_cast<std::uint8_t>(y * 255 / size), alpha});
        }
    return image;
}

// One picture shared by several cases; it must not be changed, or those cases would depend on the
// order they run in.
const auto checkerTexture = checker(64, 64, 8, {230, 60, 40, 255}, {40, 60, 230, 255});

Mat4 at(Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3::one()) {
    return Mat4::trs(position, Quat::euler(euler.x, euler.y, euler.z), scale);
}

MeshDraw mesh(PrimitiveShape shape, const Mat4& world, Color color, bool lit = true) {
    MeshDraw m{shape, world, {color}};
    m.material.lit = lit;
    return m;
}

// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
// `fill` receives a list that already has its clear colour and camera.
struct Case {
    std::string name;
    std::function<void(DrawList&)> fill;
};

// Lets GoogleTest print a case by its name; without it a failure would show the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

const Case cases[] = {
    {"LitShapes",
     [](DrawList& list) {
         list.meshes.push_back(mesh(PrimitiveShape::Box, at({-1, 1, 0}, {30, 40, 0}), {0.9f, 0.5f, 0.2f}));
         list.meshes.push_back(mesh(PrimitiveShape::Sphere, at({1, 1, 0}, {}, Vec3::one() * 1.4f), {0.3f, 0.8f, 0.4f}));
         list.meshes.push_back(mesh(PrimitiveShape::Cylinder, at({-1, -1.5f, 0}, {20, 0, 30}, Vec3::one() * 0.7f),
                                    {0.5f, 0.5f, 0.9f}));
         list.meshes.push_back(mesh(PrimitiveShape::Capsule, at({1, -1.5f, 0}, {0, 0, 60}, Vec3::one() * 0.6f),
                                    {0.9f, 0.9f, 0.3f}));
     }},
    {"UnlitTiledTexture",
     [](DrawList& list) {
         MeshDraw m = mesh(PrimitiveShape::Quad, at({0, 0, 0}, {0, 20, 10}, {3, 4, 1}), Color::white(), false);
         m.material.texture = checkerTexture;
         m.material.tiling = {2, 3};
         m.material.offset = {0.25f, 0.1f};
         list.meshes.push_back(m);
     }},
    {"TextureRecedingIntoTheDistance",  // minified: the mip levels blend
     [](DrawList& list) {
         MeshDraw m = mesh(PrimitiveShape::Plane, at({0, -1.5f, 30}, {}, {2, 1, 6}), Color::white(), false);
         // Cells of 4 pixels make 64 across the picture, and a tiling of 4 makes 256 across the
         // plane, so far away many cells share one screen pixel.
         m.material.texture = checker(256, 256, 4, {255, 255, 255, 255}, {0, 0, 0, 255});
         m.material.tiling = {4, 4};
         list.meshes.push_back(m);
     }},
    {"DepthOrderAndSeeThrough",
     [](DrawList& list) {
         // The first two meshes lie only 0.4 apart in depth, less than their scales, so which one
         // shows has to be settled per pixel and not per mesh.
         list.meshes.push_back(mesh(PrimitiveShape::Box, at({0.3f, 0, 2}, {0, 30, 0}, {3, 3, 1}), {0.2f, 0.4f, 0.9f}));
         list.meshes.push_back(mesh(PrimitiveShape::Sphere, at({-0.5f, 0, 1.6f}, {}, Vec3::one() * 1.5f), {0.9f, 0.3f, 0.2f}));
         // Only the alpha of 0.5 makes this box see-through; its blend mode is left at the
         // default.
         list.meshes.push_back(mesh(PrimitiveShape::Box, at({0, -0.5f, 0}, {10, 20, 0}, {2, 1, 1}), {1, 1, 1, 0.5f}));
         MeshDraw glow = mesh(PrimitiveShape::Sphere, at({0.8f, 1, 0.5f}), {0.2f, 0.9f, 0.3f, 0.8f}, false);
         glow.material.blend = BlendMode::Additive;
         list.meshes.push_back(glow);
     }},
    {"SpritesByOrderWithUvAndFlip",
     [](DrawList& list) {
         for (int i = 0; i < 3; ++i) {
             // All three sprites lie at z = 0, so the sorting order alone decides which covers
             // which. The first is unflipped, the second is flipped across and the third upside
             // down, each on a cropped part of an uneven picture, where a wrong flip shows.
             SpriteDraw s{at({i * 0.6f - 0.6f, i * 0.4f - 0.4f, 0}, {0, 0, i * 15.f}), {2, 2}};
             s.texture = discPicture(64);
             s.sortingOrder = 2 - i;  // the first drawn last
             s.uv = {0.1f, 0, 0.9f, 0.8f};
             s.flipX = i == 1;
             s.flipY = i == 2;
             s.color = {1, 1, 1, 0.9f};
             list.sprites.push_back(s);
         }
     }},
    {"ParticlesAlphaAdditiveAndFlat",
     [](DrawList& list) {
         ParticleBatch dots;
         // Centres are 0.35 apart and the size is 0.6, so neighbours overlap and the order of
         // blending affects the result.
         for (int i = 0; i < 12; ++i)
             dots.particles.push_back({{i * 0.35f - 2, std::sin(i * 0.8f), 0}, 0.6f, i * 20.f, {1, 0.6f, 0.2f, 0.9f}});
         list.particles.push_back(dots);
         ParticleBatch sparks;
         sparks.blend = BlendMode::Additive;
         sparks.texture = discPicture(32);
         // Unequal factors, so a renderer that swaps width and height gives a different picture.
         sparks.scale = {1.5f, 0.7f};
         for (int i = 0; i < 8; ++i) sparks.particles.push_back({{i * 0.4f - 1.5f, 1.5f, -1}, 0.7f, 30, {0.4f, 0.6f, 1, 1}});
         list.particles.push_back(sparks);
         ParticleBatch flat;
         flat.horizontal = true;
         flat.particles.push_back({{0, -1.5f, 0}, 2, 45, {1, 1, 1, 0.8f}});
         list.particles.push_back(flat);
     }},
    {"TextInTheWorldAndOnScreen",
     [](DrawList& list) {
         Text3DDraw t{at({0, 1, 0}, {0, 25, 0}), "Muddle 3D", {4, 1.2f}};
         t.style.fontSize = 0.8f;
         t.style.alignment = TextAlignment::Center;
         t.style.color = {1, 0.9f, 0.3f};
         list.texts.push_back(t);
         // The three labels' boxes span y 300 to 420, 200 to 260 and 120 to 180, so no box
         // overlaps another and a difference can be traced to one label.
         UiLabelDraw latin{{10, 300, 250, 120}, "The Wondrous Muddle, page 5: where did it go?"};
         latin.style.fontSize = 22;
         list.ui.push_back(latin);
         UiLabelDraw arabic{{10, 200, 250, 60}, "\xEF\xBB\xA3\xEF\xBA\xAE\xEF\xBA\x8E\xEF\xBA\x91 \xEF\xBA\x8E\xEF\xBB\xA4\xEF\xBA\xAE"};
         arabic.style.fontSize = 30;
         arabic.style.alignment = TextAlignment::Right;
         list.ui.push_back(arabic);
         UiLabelDraw chinese{{10, 120, 250, 60}, "\xE5\xA5\x87\xE5\xA6\x99\xE7\x9A\x84\xE4\xB9\xA6"};
         chinese.style.fontSize = 32;
         chinese.style.alignment = TextAlignment::Center;
         chinese.style.color = {0.4f, 1, 0.6f};
         list.ui.push_back(chinese);
     }},
    {"WideBackgroundCroppedAtTheSides",
     [](DrawList& list) {
         // Drops the camera the test has set, leaving the background as the only thing this case
         // draws.
         list.camera.reset();
         list.background = checker(640, 480, 20, {200, 180, 120, 255}, {90, 70, 40, 255});
     }},
    {"TallBackgroundCroppedAboveAndBelow",
     [](DrawList& list) {
         list.camera.reset();
         list.background = discPicture(300);
     }},
    {"OverlayImagesOverTheWorld",
     [](DrawList& list) {
         list.background = checker(320, 480, 16, {150, 150, 150, 255}, {110, 110, 110, 255});
         list.meshes.push_back(mesh(PrimitiveShape::Box, at({0, 0, 0}, {20, 30, 0}, Vec3::one() * 2), {0.8f, 0.3f, 0.3f}));
         list.ui.push_back(UiImageDraw{{0, 400, 270, 80}, {0, 0, 0, 0.6f}, nullptr, {}});
         list.ui.push_back(UiImageDraw{{20, 20, 100, 100}, Color::white(), discPicture(128), {}});
         // The uv takes the middle half of the 64-pixel checker in each direction, pixels 16 to
         // 48, which is 4 by 4 cells, under a tint that is itself partly transparent.
         list.ui.push_back(UiImageDraw{{140, 30, 110, 60}, {1, 1, 0.5f, 0.8f}, checkerTexture, {0.25f, 0.25f, 0.75f, 0.75f}});
     }},
    {"ThroughTheNearPlane",  // clipped where the box passes behind the camera
     [](DrawList& list) {
         MeshDraw floor = mesh(PrimitiveShape::Box, at({0, -1, -3}, {0, 15, 0}, {3, 0.5f, 12}), Color::white());
         floor.material.texture = checkerTexture;
         list.meshes.push_back(floor);
     }},
};

class SoftwareAgainstGl : public OffscreenFixture, public ::testing::WithParamInterface<Case> {};

// The CPU draws what the GPU draws: the same list makes nearly the same picture, pixel by pixel.
TEST_P(SoftwareAgainstGl, DrawsTheSamePicture) {
    // The order matters: `fill` comes last because the background cases reset the camera, and
    // setting it afterwards would undo that.
    DrawList list = blackScreen();
    list.clearColor = {0.1f, 0.12f, 0.15f, 1};
    list.camera = frontCamera(list);
    GetParam().fill(list);
    SoftwareRenderer software;
    const PixelImage cpu = software.render(list);
    const PixelImage gpu = draw(list);
    const PictureDifference d = differenceOf(cpu, gpu);

    // The two limits catch different faults: the mean notices a slight shift over the whole
    // picture, the share a few badly wrong pixels. Of 100,000 pixels, fewer than 100 may be off by
    // more than 24 levels. Pictures of unequal size fail both, as their difference counts as 255
    // levels and a share of 1.
    EXPECT_LT(d.meanLevels, 0.5) << d;
    EXPECT_LT(d.shareOff, 0.001) << d;
    EXPECT_NE(differenceOf(cpu, software.render(blackScreen())).meanLevels, 0) << "nothing was drawn";
}

INSTANTIATE_TEST_SUITE_P(Lists, SoftwareAgainstGl, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// A picture's mip chain is made once and let go with the picture.
TEST(SoftwareRenderer, KeepsAMipChainOnlyWhileItsPictureIsHeld) {
    SoftwareRenderer renderer;
    DrawList list;
    list.width = 32, list.height = 32;
    // The list holds the only reference the test has to this picture. Drawn at 32 × 32 from 64 ×
    // 64, it is shrunk by half, which calls for mip levels.
    list.background = checker(64, 64, 4, {255, 255, 255, 255}, {0, 0, 0, 255});
    const PixelImage first = renderer.render(list);
    EXPECT_EQ(renderer.picturesHeld(), 1u);
    // A worst difference of 0 means every colour channel matches, so drawing again with the
    // picture already held changes nothing.
    EXPECT_EQ(differenceOf(first, renderer.render(list)).worst, 0);
    list.background = nullptr;
    // The count is read after one more render without the picture, so the test fixes no earlier
    // moment for letting it go.
    renderer.render(list);
    EXPECT_EQ(renderer.picturesHeld(), 0u);
}

}  // namespace
}  // namespace engine::testing
