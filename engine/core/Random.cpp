/*
 * Maps draws of one 32-bit generator to ranges and to points in or on unit shapes. Each draw
 * advances the shared sequence, so adding or reordering calls changes all later results for a
 * seed.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns without using up a draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Plain modulo-free mapping so the sequence for a seed is the same everywhere.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Scales the 32-bit draw to 0..span-1: with span 6, a draw of 2147483648 gives 3.
    const std::uint64_t draw = (static_cast<std::uint64_t>(rng_()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw));
}

float Random::range(float minInclusive, float maxInclusive) {
    const double unit = static_cast<double>(rng_()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

Vec2 Random::insideUnitCircle() {
    for (;;) {
        const Vec2 p{range(-1.f, 1.f), range(-1.f, 1.f)};
        // Redrawing points outside the circle keeps the distribution even over its area.
        if (Vec2::dot(p, p) <= 1.f) return p;
    }
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        const Vec3 p{range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f)};
        if (p.sqrLength() <= 1.f) return p;
    }
}

Vec3 Random::onUnitSphere() {
    for (;;) {
        const Vec3 p = insideUnitSphere();
        // Points very near the centre are redrawn, as normalizing them would divide by almost
        // zero.
        if (p.sqrLength() > 1e-6f) return p.normalized();
    }
}

}  // namespace engine
