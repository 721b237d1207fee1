#pragma once

#include <cstdint>
#include <vector>

#include "engine/frontend/PixelImage.h"
#include "engine/math/Color.h"

namespace engine {

// What the software renderer draws into: colour (RGBA8, top row first, as a file stores it)
// and a 24-bit depth buffer (screen rows from the bottom).
struct RasterTarget {
    static constexpr std::uint32_t farthest = (1u << 24) - 1;

    PixelImage colour;
    std::vector<std::uint32_t> depth;

    void clear(int width, int height, Color clearColor) {
        const auto byte = [](float v) {
            return static_cast<std::uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255 + 0.5f);
        };
        colour = PixelImage(width, height, {byte(clearColor.r), byte(clearColor.g), byte(clearColor.b), byte(clearColor.a)});
        depth.assign(static_cast<std::size_t>(width) * height, farthest);
    }
    int width() const { return colour.width; }
    int height() const { return colour.height; }
};

}  // namespace engine
