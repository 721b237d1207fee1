/*
 * Builds, combines, applies and inverts 4x4 transforms. The builders start from the default
 * identity and fill in what differs, with translation in m[3]. Products act right to left on a
 * column vector, so the rightmost matrix is applied first. Points moved by a projection matrix
 * must go through project, since transformPoint ignores w.
 */
#include "engine/math/Mat4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Mat4 Mat4::translation(Vec3 t) {
    Mat4 r;
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
}

Mat4 Mat4::scale(Vec3 s) {
    Mat4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

// The formulas hold only for a unit quaternion, hence the normalization. Each column is where an
// axis ends up: 90 degrees about +y gives m[0] = (0, 0, -1), so +x turns to -z.
Mat4 Mat4::rotation(Quat q) {
    q = q.normalized();
    Mat4 r;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.m[0][0] = 1 - 2 * (yy + zz);
    r.m[0][1] = 2 * (xy + wz);
    r.m[0][2] = 2 * (xz - wy);
    r.m[1][0] = 2 * (xy - wz);
    r.m[1][1] = 1 - 2 * (xx + zz);
    r.m[1][2] = 2 * (yz + wx);
    r.m[2][0] = 2 * (xz + wy);
    r.m[2][1] = 2 * (yz - wx);
    r.m[2][2] = 1 - 2 * (xx + yy);
    return r;
}

// Scales first, then rotates, then moves, so neither the scale nor the rotation affects the
// translation.
Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) { return translation(t) * rotation(q) * scale(s); }

Mat4 Mat4::perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
    const float f = 1.f / std::tan(fovYDegrees * mathf::deg2Rad * 0.5f);
    Mat4 r;
    // The identity's 1 in m[3][3] has to go, because w must be z alone for the divide.
    r.m = {};
    r.m[0][0] = f / aspect;
    r.m[1][1] = f;
    // With m[3][2] this sends nearZ to -1 and farZ to 1 after the divide. For 1 and 3 the terms
    // are 2 and -3: z = 1 gives (2 - 3) / 1 = -1, z = 3 gives (6 - 3) / 3 = 1.
    r.m[2][2] = (farZ + nearZ) / (farZ - nearZ);
    r.m[2][3] = 1;
    r.m[3][2] = -2 * farZ * nearZ / (farZ - nearZ);
    return r;
}

Mat4 Mat4::orthographic(float halfHeight, float aspect, float nearZ, float farZ) {
    Mat4 r;
    // w stays 1 here, so size does not depend on depth. A half height of 5 with aspect 2 maps x =
    // 10 to 1.
    r.m[0][0] = 1.f / (halfHeight * aspect);
    r.m[1][1] = 1.f / halfHeight;
    r.m[2][2] = 2.f / (farZ - nearZ);
    r.m[3][2] = -(farZ + nearZ) / (farZ - nearZ);
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[k][row] * o.m[c][k];
            r.m[c][row] = s;
        }
    return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out m[3], so directions and offsets turn and scale but do not move.
Vec3 Mat4::transformVector(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Vec3 Mat4::project(Vec3 p, float* wOut) const {
    const Vec3 q = transformPoint(p);
    const float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
    if (wOut) *wOut = w;
    // Dividing by a w this close to zero would blow up, so the undivided point is returned; a
    // caller can tell from wOut.
    if (std::fabs(w) < 1e-12f) return q;
    return q / w;
}

Mat4 Mat4::inverse() const {
    // Gauss-Jordan on a row-major copy.
    float a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = m[c][r];
            a[r][c + 4] = r == c ? 1.f : 0.f;
        }
    for (int col = 0; col < 4; ++col) {
        // Takes the largest remaining entry of the column as pivot, which avoids dividing by zero
        // or by a needlessly small number.
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // The matrix has no inverse, for example after a zero scale on one axis. The caller gets
        // the identity and no other sign of failure.
        if (std::fabs(a[pivot][col]) < 1e-12f) return identity();
        if (pivot != col)
            for (int c = 0; c < 8; ++c) std::swap(a[col][c], a[pivot][c]);
        const float inv = 1.f / a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            const float f = a[r][col];
            if (f == 0) continue;
            for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
        }
    }
    // The left half is now the identity and the right half the inverse, which is copied back with
    // its indices swapped to column-major.
    Mat4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.m[c][r] = a[r][c + 4];
    return out;
}

}  // namespace engine
