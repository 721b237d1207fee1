/*
 * Renders a hand-built DrawList offscreen and reads the pixels back, so that tests can check
 * colours and the extent of what was drawn. The suite's setup makes the static context and
 * renderer that draw() and renderer() rely on. findInk() then measures the picture against the
 * black that blackScreen() clears to.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/frontend/DrawList.h"
#include "engine/frontend/OffscreenContext.h"
#include "engine/frontend/RenderTarget.h"
#include "engine/frontend/DrawListRenderer.h"

namespace engine::testing {

// One software GL context and renderer for a whole test program: making them is the slow part.
class OffscreenFixture : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        if (!context_) context_ = std::make_unique<OffscreenContext>();
        if (!renderer_) renderer_ = std::make_unique<DrawListRenderer>();
    }
    static void TearDownTestSuite() {
        // The renderer is released first, while its own context still exists and is current.
        context_->makeCurrent();
        renderer_.reset();
        context_.reset();
    }

    static PixelImage draw(const DrawList& list) {
        context_->makeCurrent();  // other tests may have made their own
        RenderTarget target(list.width, list.height);
        target.bind();
        renderer_->render(list);
        return target.readPixels();
    }

    static DrawList blackScreen(int width = 270, int height = 480) {
        DrawList list;
        list.width = width;
        list.height = height;
        list.clearColor = Color::black();
        return list;
    }

    // A camera at (0, 0, -5) looking along +z.
    static DrawCamera frontCamera(const DrawList& list) {
        // The view matrix is the inverse of the camera's placement. The cast avoids integer
        // division, where 270 / 480 would give 0.
        return {Mat4::translation({0, 0, -5}).inverse(),
                Mat4::perspective(60, static_cast<float>(list.width) / list.height, 0.1f, 100)};
    }

    static DrawListRenderer& renderer() { return *renderer_; }

private:
    static inline std::unique_ptr<OffscreenContext> context_;
    static inline std::unique_ptr<DrawListRenderer> renderer_;
};

struct InkBox {
    int count = 0;
    // With no ink the limits stay inverted, so check count before using them.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;  // screen pixels, y up
};

// Pixels brighter than the black background.
inline InkBox findInk(const PixelImage& image, int threshold = 64) {
    InkBox box;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Rgba8 c = image.atScreen(x, y);
            // The channels are summed (0 to 765), so one pure colour at 255 passes the default
            // threshold, while 600 keeps only near-white.
            if (c.r + c.g + c.b < threshold) continue;
            ++box.count;
            box.minX = std::min(box.minX, x), box.maxX = std::max(box.maxX, x);
            box.minY = std::min(box.minY, y), box.maxY = std::max(box.maxY, y);
        }
    return box;
}

}  // namespace engine::testing
