/*
 * Builds rotations from angles, axes or directions, blends them, and turns them back into Euler
 * angles. euler and eulerAngles share one order of axes and must change together. Since q and -q
 * are the same rotation, slerp and angle both allow for either sign.
 */
#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    // Applied z first, then x, then y: q = qy * qx * qz.
    return angleAxis(yDeg, Vec3::up()) * angleAxis(xDeg, Vec3::right()) * angleAxis(zDeg, Vec3::forward());
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    const Vec3 n = axis.normalized();
    // A quaternion stores half the angle: 90 degrees about +y gives roughly (0, 0.707, 0, 0.707).
    const float half = degrees * mathf::deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::normalized() const {
    const float l = std::sqrt(x * x + y * y + z * z + w * w);
    // Too short to carry a direction, so it counts as no rotation.
    if (l < 1e-9f) return identity();
    return {x / l, y / l, z / l, w / l};
}

// A shorter form of q * v * inverse(q) with two cross products. It holds only for a unit
// quaternion, and nothing is normalized here.
Vec3 Quat::operator*(const Vec3& v) const {
    const Vec3 u{x, y, z};
    const Vec3 t = Vec3::cross(u, v) * 2.f;
    return v + t * w + Vec3::cross(u, t);
}

Vec3 Quat::eulerAngles() const {
    // Inverse of q = qy * qx * qz. Rotation matrix entries of the unit quaternion.
    const Quat q = normalized();
    const float m12 = 2 * (q.y * q.z - q.w * q.x);  // row 1, column 2
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-m12, -1.f, 1.f);
    float ex, ey, ez;
    ex = std::asin(sinX);
    // Beyond this, at about 89.2 degrees of x, both arguments of each atan2 below approach zero
    // and the angles would be mostly noise.
    if (std::fabs(sinX) < 0.9999f) {
        const float m02 = 2 * (q.x * q.z + q.w * q.y);
        const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
        const float m10 = 2 * (q.x * q.y + q.w * q.z);
        const float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: fold z into y.
        const float m20 = 2 * (q.x * q.z - q.w * q.y);
        const float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        // With x at a right angle, y and z turn about the same line, so y can take the whole turn
        // and z stays 0.
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    auto wrap360 = [](float rad) {
        float d = std::fmod(rad * mathf::rad2Deg, 360.f);
        if (d < 0) d += 360.f;
        // Adding 360 to a tiny negative angle can round to exactly 360, which must become 0 to
        // stay within range.
        if (d >= 360.f) d -= 360.f;
        return d;
    };
    return {wrap360(ex), wrap360(ey), wrap360(ez)};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f.sqrLength() < 1e-12f) return identity();
    Vec3 r = Vec3::cross(up, f);
    // up is parallel to forward, so their cross product vanishes. Looking straight up, +z stands
    // in for up and the right axis becomes (-1, 0, 0).
    if (r.sqrLength() < 1e-12f) r = Vec3::cross(Vec3::forward(), f);
    r = r.normalized();
    const Vec3 u = Vec3::cross(f, r);
    // Columns r, u, f form the rotation matrix.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    // Each branch first computes a component that is well away from zero and divides by s, four
    // times that component. A single formula would divide by almost zero for some rotations.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    t = mathf::clamp01(t);
    float d = dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(theta) approaches zero, so a normalized straight blend
    // replaces the division by it.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .normalized();
    }
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quat::angle(Quat a, Quat b) {
    // The absolute value makes q and -q count as equal, and the cap keeps rounding from giving
    // acos a value above 1. The result lies between 0 and 180.
    const float d = std::min(std::fabs(dot(a.normalized(), b.normalized())), 1.f);
    return 2.f * std::acos(d) * mathf::rad2Deg;
}

}  // namespace engine
