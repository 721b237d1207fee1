/*
 * Holds a colour as four floats and does plain arithmetic on them. No operation clamps, so sums
 * and products can leave 0..1 and callers must bring them back where that matters.
 */
#pragma once

namespace engine {

// Linear RGBA, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    // Alpha is scaled along with the colour channels, so halving opaque white gives half
    // transparency too.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Component by component: a colour tinted by another.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }

    // t is not clamped: 0 gives x, 1 gives y, and 1.5 goes half the distance beyond y.
    static constexpr Color lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Maps 0..255 to 0..1 by division alone: 51 gives 0.2.
    static constexpr Color fromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
};

}  // namespace engine
