#pragma once

#include <cstdint>
#include <vector>

#include "engine/frontend/PixelImage.h"
#include "engine/math/Color.h"
#include "engine/render/Color32.h"

namespace engine {

// What the software renderer draws into: colour (RGBA8, top row first, as a file stores it)
// and a 24-bit depth buffer (screen rows from the bottom).
struct RasterTarget {
    static constexpr std::uint32_t farthest = (1u << 24) - 1;

    PixelImage colour;
    std::vector<std::uint32_t> depth;

    void clear(int width, int height, Color clearColor) {
        const Color32 fill = Color32::fromColor(clearColor);
        colour = PixelImage(width, height, {fill.r, fill.g, fill.b, fill.a});
        depth.assign(static_cast<std::size_t>(width) * height, farthest);
    }
    int width() const { return colour.width; }
    int height() const { return colour.height; }
};

}  // namespace engine
