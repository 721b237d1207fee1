/*
 * Small scalar helpers for angles, ranges and steps. Those that interpolate clamp their factor
 * unless the name says otherwise, and degenerate ranges return 0 instead of dividing by zero.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine::mathf {

inline constexpr float pi = 3.14159265358979323846f;
inline constexpr float deg2Rad = pi / 180.f;
inline constexpr float rad2Deg = 180.f / pi;

inline constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr float clamp01(float v) { return clamp(v, 0.f, 1.f); }
inline constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The ends may come in either order: from 20 to 10, the value 15 gives 0.5.
inline float inverseLerp(float a, float b, float v) { return a == b ? 0.f : clamp01((v - a) / (b - a)); }
inline float moveTowards(float current, float target, float maxDelta) {
    // Returning the target itself ends the approach exactly, without overshoot or rounding error.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline bool approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000, but never falls below
    // 1e-6, so values near zero can still match.
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
// Ping-pongs t between 0 and length.
inline float pingPong(float t, float length) {
    if (length <= 0) return 0;
    const float period = 2 * length;
    float m = std::fmod(t, period);
    // fmod keeps the sign of t. For t = -1 and length 3, -1 becomes 5 and the result is 3 - |5 -
    // 3| = 1.
    if (m < 0) m += period;
    return length - std::fabs(m - length);
}
// Wraps an angle in degrees to (-180, 180].
inline float wrapAngle(float degrees) {
    float a = std::fmod(degrees, 360.f);
    // For example, 270 becomes -90, and -180 becomes 180 on the next line.
    if (a > 180.f) a -= 360.f;
    if (a <= -180.f) a += 360.f;
    return a;
}

}  // namespace engine::mathf
