/*
 * Compares painted sprites, pixel by pixel, with a plain reference calculation. A shape is a
 * callable that returns a signed distance, negative inside, so the test can hand the same shape to
 * the painter and then evaluate it itself. The painter's alpha must match exactly after conversion
 * to 8 bits, which exposes a block that was skipped although the shape's edge runs through it.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/assets/SpritePainter.h"
#include "engine/render/Color32.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

using content::SpritePainter;
using P = SpritePainter;

// Painting skips blocks of pixels far from a shape's edge; every pixel must still get exactly
// the coverage its own distance gives, for shapes of every kind and size, filled or outlined.
TEST(SpritePainterTest, EveryPixelGetsTheCoverageOfItsOwnDistance) {
    struct Case {
        std::string name;
        P::Shape shape;
        // 0 fills the shape; a larger value paints a band of this total width centred on the
        // shape's edge.
        float outline;
        int size;
    };
    // Small and thin shapes are the hard ones for block skipping: the dot's radius of 0.01 is 1.28
    // pixels at size 128, and the sliver is under two pixels high at its thick end.
    const std::vector<Case> cases = {
        {"circle", P::circle({0.5f, 0.5f}, 0.3f), 0, 128},
        {"dot smaller than a block", P::circle({0.31f, 0.62f}, 0.01f), 0, 128},
        {"box over everything", P::box({0.5f, 0.5f}, {2, 2}), 0, 100},
        {"outlined ring", P::ring({0.5f, 0.5f}, 0.35f, 0.05f), 0.02f, 96},
        {"star", P::star({0.5f, 0.5f}, 0.45f, 0.2f, 10), 0, 128},
        {"thin sliver", P::polygon({{0.1f, 0.1f}, {0.9f, 0.12f}, {0.1f, 0.115f}}), 0, 128},
        {"union minus capsule",
         P::subtract(P::unite(P::circle({0.3f, 0.5f}, 0.2f), P::box({0.7f, 0.5f}, {0.2f, 0.1f}, 0.03f)),
                     P::capsule({0.2f, 0.2f}, {0.8f, 0.8f}, 0.04f)),
         0, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sprite =
            SpritePainter(c.size).fill(c.shape, engine::Color(0.2f, 0.4f, 0.6f, 1), c.outline).sprite();
        const std::vector<engine::Color32>& pixels = sprite->texture->getPixels32();
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(c.size * c.size));
        const float pixel = 1.0f / static_cast<float>(c.size);
        // Mismatches are counted and reported once per shape, as a failure per pixel could run to
        // thousands of messages.
        int wrong = 0;
        for (int y = 0; y < c.size; ++y)
            for (int x = 0; x < c.size; ++x) {
                // Samples at the pixel's centre, so pixel 0 of 128 lies at 0.5 / 128 and not on
                // the sprite's border.
                float d =
                    c.shape({(static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel});
                // Turns the distance to the edge into the distance to the band: with an outline of
                // 0.02, d = -0.005 becomes -0.005, inside, and d = 0.015 becomes 0.005, outside.
                if (c.outline > 0) d = std::abs(d) - c.outline / 2;
                // The edge fades over one pixel: half a pixel inside gives 1, on the edge 0.5,
                // half a pixel outside 0.
                const float coverage = std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
                // Going through the engine's own conversion gives the same rounding to bytes. The
                // fill colour is opaque, so its alpha does not alter the coverage.
                const engine::Color32 expected = engine::Color32::fromColor(engine::Color(0, 0, 0, coverage));
                if (pixels[static_cast<std::size_t>(y * c.size + x)].a != expected.a) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
