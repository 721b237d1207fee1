#pragma once

#include "engine/math/Vec3.h"

namespace engine {

// Unit quaternion (x, y, z, w). Euler angles are degrees applied about z, then x, then y.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quat&) const = default;

    static constexpr Quat identity() { return {}; }
    static Quat euler(float xDeg, float yDeg, float zDeg);
    static Quat euler(Vec3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
    static Quat angleAxis(float degrees, Vec3 axis);
    // Rotation whose forward (+z) looks along `forward`, with `up` as close to +y as possible.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    static Quat slerp(Quat a, Quat b, float t);
    static float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float angle(Quat a, Quat b);

    // Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const;
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;

    Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 operator*(const Vec3& v) const;
};

}  // namespace engine
