#pragma once

#include <functional>

#include "engine/physics/RaycastHit.h"

namespace engine {
class Camera;
class Collider;
class Component;
}  // namespace engine

// Objects on the balloon page answer touches themselves: each new touch that is not on a UI
// element casts a ray from the camera, and whatever it meets first (balloon or cactus) is the
// one touched, so the cactus shields balloons behind it.
namespace touch_rays {

inline constexpr float kTouchRayLength = 20;

// Calls `touched` with the hit for each touch begun this frame whose ray, up to `length` units,
// meets `target` first.
void forEachTouchOn(const engine::Component& owner, const engine::Camera* camera, float length, int layerMask,
                    const engine::Collider* target,
                    const std::function<void(const engine::RaycastHit&)>& touched);

}  // namespace touch_rays
