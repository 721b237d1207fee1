#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// The nearest collider a ray met.
struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Ref<Collider> collider;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine
