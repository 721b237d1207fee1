#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// One RGBA8 pixel of a texture.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;

    static Color32 fromColor(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }
    Color toColor() const { return Color::fromBytes(r, g, b, a); }

private:
    // Rounds to the nearest byte (halves up) inline: pictures painted in code convert millions of
    // these while the main scene is built.
    static std::uint8_t toByte(float v) {
        if (!(v > 0)) return 0;  // and NaN
        if (v >= 1) return 255;
        return static_cast<std::uint8_t>(v * 255.f + 0.5f);
    }
};

}  // namespace engine
