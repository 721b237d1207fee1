#pragma once

#include <array>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {

// Column-major 4x4 matrix (m[column][row]) acting on column vectors.
struct Mat4 {
    std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    static Mat4 identity() { return {}; }
    static Mat4 translation(Vec3 t);
    static Mat4 scale(Vec3 s);
    static Mat4 rotation(Quat q);
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    // Left-handed perspective projection looking down +z, clip depth -1..1.
    static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
    // Left-handed orthographic projection; `halfHeight` is the orthographic size.
    static Mat4 orthographic(float halfHeight, float aspect, float nearZ, float farZ);

    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;
    Vec3 transformVector(Vec3 v) const;
    // Point transform with the perspective divide; `w` receives the clip-space w.
    Vec3 project(Vec3 p, float* w = nullptr) const;
    Mat4 inverse() const;
    const float* data() const { return &m[0][0]; }
};

}  // namespace engine
