#pragma once

#include <cstdint>
#include <random>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

// Seedable random numbers. Integer ranges include the lower and exclude the upper bound; float
// ranges include both bounds.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) : rng_(seed) {}
    void seed(std::uint32_t s) { rng_.seed(s); }

    int range(int minInclusive, int maxExclusive);
    float range(float minInclusive, float maxInclusive);
    float value() { return range(0.f, 1.f); }
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();

private:
    std::mt19937 rng_;
};

}  // namespace engine
