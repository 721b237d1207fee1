/*
 * A three-float vector for points, directions, sizes and scales, passed by value. Operators work
 * component by component and do not check their input, so dividing by zero follows float rules.
 * Only normalized and moveTowards guard against vectors of almost no length.
 */
#pragma once

#include <cmath>

namespace engine {

// World space is left-handed: +x right, +y up, +z forward.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Compares exactly, without tolerance, so a component that differs by rounding makes the
    // vectors unequal.
    constexpr bool operator==(const Vec3&) const = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Avoids the square root; compare it with a squared limit, such as 25 for a length of 5.
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    Vec3 normalized() const {
        const float l = length();
        // A vector this short has no usable direction and gives the zero vector, so the result is
        // not always of unit length.
        return l > 1e-6f ? *this / l : Vec3{};
    }

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }

    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters: cross(up, forward) is right, and swapping the arguments gives its
    // opposite.
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    // t is not clamped here, unlike in mathf::lerp, so values outside 0..1 go beyond the ends.
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Moves from `current` toward `target` by at most `maxDelta`, never overshooting.
    static Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
        const Vec3 d = target - current;
        const float dist = d.length();
        // The second test keeps the division below from meeting a zero distance even when maxDelta
        // is negative.
        if (dist <= maxDelta || dist < 1e-9f) return target;
        // With the target 10 away and a maxDelta of 3, this moves 3 along the unit direction.
        return current + d / dist * maxDelta;
    }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

}  // namespace engine
