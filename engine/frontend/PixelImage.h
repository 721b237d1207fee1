#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One RGBA8 pixel.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

// An RGBA8 picture in memory, rows stored top row first (the way picture files store them).
// `revision` lets a producer that rewrites the pixels in place (a camera feed) tell the
// renderer to upload them again.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t revision = 0;

    PixelImage() = default;
    PixelImage(int w, int h, Rgba8 fill = {}) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4) {
        for (int i = 0; i < w * h; ++i) set(i % w, i / w, fill);
    }

    bool empty() const { return width <= 0 || height <= 0; }
    // (x, y) with y counted from the top row.
    Rgba8 at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    void set(int x, int y, Rgba8 c) {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        rgba[i] = c.r;
        rgba[i + 1] = c.g;
        rgba[i + 2] = c.b;
        rgba[i + 3] = c.a;
    }
    // (x, y) in screen pixels: origin at the bottom left, y up.
    Rgba8 atScreen(int x, int y) const { return at(x, height - 1 - y); }
};

}  // namespace engine
