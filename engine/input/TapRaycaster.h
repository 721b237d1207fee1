#pragma once

#include "engine/math/Vec2.h"

namespace engine {

class Collider;
class Engine;

// Taps on the 3D scene: a ray from the main camera through the screen point; the first collider
// it meets gets onTap on every active component of its object.
class TapRaycaster {
public:
    // The collider that was tapped, or null.
    static Collider* tap(Engine& engine, Vec2 screenPoint);
    // The collider that a tap at the point would reach, without tapping it.
    static Collider* colliderAt(Engine& engine, Vec2 screenPoint);
};

}  // namespace engine
