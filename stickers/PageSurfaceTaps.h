#pragma once

#include <functional>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Vec3.h"

namespace engine {
class Camera;
class Engine;
}  // namespace engine

// The sticker pages' way of reading taps: each touch that begins this frame is cast from the
// camera onto the page's own surface layer, and where it meets that surface is where the child
// put the sticker or splat.
class PageSurfaceTaps {
public:
    // In touch order: for every touch that began this frame, not over a UI element (which takes
    // it for itself), and that `accept` lets through, the point where the ray through it meets a
    // collider of `layerMask` no further than `maxLength`.
    static std::vector<engine::Vec3> hitPointsOffUI(engine::Engine& engine, const engine::Camera& camera,
                                                    int layerMask, float maxLength,
                                                    const std::function<bool(const engine::Touch&)>& accept = {});
};
