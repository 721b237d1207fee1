#pragma once

#include <cmath>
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
    static std::uint8_t toByte(float v) {
        const float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<std::uint8_t>(std::lround(clamped * 255.f));
    }
};

}  // namespace engine
