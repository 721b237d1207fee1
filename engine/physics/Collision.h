#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

// One point where two colliders touch. The normal points from the other collider towards this one.
struct ContactPoint {
    Vec3 point;
    Vec3 normal;
    float separation = 0;
};

// What a component learns when its object starts touching another: the other collider, its
// rigid body (if any) and the contact points, as seen from the receiving object.
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    std::vector<ContactPoint> contacts;
    Vec3 relativeVelocity;

    SceneObject* gameObject() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& getContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

}  // namespace engine
