#pragma once

#include "engine/math/Vec3.h"

namespace engine {

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward();

    constexpr Ray() = default;
    Ray(Vec3 origin_, Vec3 direction_) : origin(origin_), direction(direction_.normalized()) {}

    constexpr Vec3 point(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
