/*
 * Intersects a line segment with simple solids and reports how far along it the first contact
 * lies. entersAt picks a helper and dimensions for the mesh type; the helpers work on a start
 * point and an unnormalised direction, so their results are fractions of the segment, not lengths.
 * A start inside a solid gives 0.
 */
#include "tests/content/SightLines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sightlines {

namespace {

using engine::Vec3;

// Infinity marks a miss, so std::min can combine several solids without special cases.
constexpr float kNever = std::numeric_limits<float>::infinity();

// Entry of the segment from + s d (s in 0..1) into the axis-aligned box of the given half sizes.
float enterBox(Vec3 from, Vec3 d, Vec3 half) {
    // The segment is clipped by one pair of faces after another. From z = -2 to z = 2 through a
    // half size of 0.5, the z faces are crossed at 0.375 and 0.625, and 0.375 is returned.
    float enter = 0, leave = 1;
    const float o[] = {from.x, from.y, from.z}, v[] = {d.x, d.y, d.z}, h[] = {half.x, half.y, half.z};
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these faces: dividing would blow up, and the start alone decides whether the
        // segment can hit.
        if (std::fabs(v[axis]) < 1e-9f) {
            if (std::fabs(o[axis]) > h[axis]) return kNever;
            continue;
        }
        float a = (-h[axis] - o[axis]) / v[axis], b = (h[axis] - o[axis]) / v[axis];
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter > leave) return kNever;
    }
    return enter;
}

float enterSphere(Vec3 from, Vec3 d, Vec3 centre, float radius) {
    const Vec3 m = from - centre;
    // With b as half the usual linear term, the factors 2 and 4 drop out of the quadratic formula.
    const float a = Vec3::dot(d, d), b = Vec3::dot(m, d), c = Vec3::dot(m, m) - radius * radius;
    if (c <= 0) return 0;
    const float disc = b * b - a * c;
    if (disc < 0) return kNever;
    const float s = (-b - std::sqrt(disc)) / a;
    return s >= 0 && s <= 1 ? s : kNever;
}

// An upright cylinder round the y axis between y = -halfHeight and +halfHeight, without caps
// beyond its side: the caps are met through the side test's slab on y.
float enterCylinder(Vec3 from, Vec3 d, float radius, float halfHeight) {
    float enter = 0, leave = 1;
    const float a = d.x * d.x + d.z * d.z;
    const float b = from.x * d.x + from.z * d.z;
    const float c = from.x * from.x + from.z * from.z - radius * radius;
    // A vertical line never crosses the side, so it must already run inside the radius.
    if (a < 1e-12f) {
        if (c > 0) return kNever;
    } else {
        const float disc = b * b - a * c;
        if (disc < 0) return kNever;
        const float root = std::sqrt(disc);
        enter = std::max(enter, (-b - root) / a);
        leave = std::min(leave, (-b + root) / a);
    }
    if (std::fabs(d.y) < 1e-9f) {
        if (std::fabs(from.y) > halfHeight) return kNever;
    } else {
        float lo = (-halfHeight - from.y) / d.y, hi = (halfHeight - from.y) / d.y;
        if (lo > hi) std::swap(lo, hi);
        enter = std::max(enter, lo);
        leave = std::min(leave, hi);
    }
    return enter <= leave ? enter : kNever;
}

}  // namespace

std::optional<float> entersAt(engine::PrimitiveType shape, Vec3 from, Vec3 to) {
    const Vec3 d = to - from;
    float s = kNever;
    switch (shape) {
        case engine::PrimitiveType::Box:
            s = enterBox(from, d, {0.5f, 0.5f, 0.5f});
            break;
        case engine::PrimitiveType::Quad:
            s = enterBox(from, d, {0.5f, 0.5f, 0.001f});
            break;
        case engine::PrimitiveType::Plane:
            s = enterBox(from, d, {5, 0.001f, 5});
            break;
        case engine::PrimitiveType::Sphere:
            s = enterSphere(from, d, {}, 0.5f);
            break;
        case engine::PrimitiveType::Cylinder:
            s = enterCylinder(from, d, 0.5f, 1);
            break;
        case engine::PrimitiveType::Capsule:
            // A cylinder of half height 0.5 plus two spheres centred on its ends make up the total
            // height of 2; the earliest entry counts.
            s = std::min({enterCylinder(from, d, 0.5f, 0.5f), enterSphere(from, d, {0, 0.5f, 0}, 0.5f),
                          enterSphere(from, d, {0, -0.5f, 0}, 0.5f)});
            break;
    }
    if (s == kNever) return std::nullopt;
    return s;
}

}  // namespace sightlines
