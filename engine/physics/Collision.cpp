/*
 * Finds the other object through its collider, or null without one.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

SceneObject* Collision::gameObject() const { return collider ? &collider->object() : nullptr; }

}  // namespace engine
