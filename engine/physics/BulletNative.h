#pragma once

// Bullet-side state of colliders and rigid bodies. Only the physics sources include this.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {

class Collider;
class Rigidbody;

inline btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat fromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// What a Bullet collision object stands for; kept in its user pointer.
struct BulletLink {
    Collider* collider = nullptr;  // a lone collider, or null for a body's own object
    Rigidbody* body = nullptr;     // the body itself, or the body a lone collider moves with
    const std::vector<Collider*>* compound = nullptr;  // a body's solid colliders, by child index
    bool trigger = false;
    bool dynamic = false;  // belongs to a body that the simulation moves
    bool hasShape = true;
    int layer = 0;  // the object's layer when Bullet last met this object

    // The collider behind a contact or hit on child `index` of this object.
    Collider* colliderAt(int index) const {
        if (collider) return collider;
        if (!compound || compound->empty()) return nullptr;
        if (index >= 0 && static_cast<std::size_t>(index) < compound->size()) return (*compound)[static_cast<std::size_t>(index)];
        return compound->front();
    }
};

inline const BulletLink* linkOf(const btCollisionObject* object) {
    return object ? static_cast<const BulletLink*>(object->getUserPointer()) : nullptr;
}

struct ColliderNative {
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    BulletLink link;
    Vec3 builtScale;
    Vec3 builtParameters;
    Rigidbody* compoundOf = nullptr;  // the body whose shape holds this collider's
    bool switchedOn = false;          // enabled on an active object, as the world last heard
    bool placedTrigger = false;       // the trigger flag when Bullet took the collider in
    bool inWorld = false;
    bool inCompound = false;

    ColliderNative() { object.setUserPointer(&link); }
};

struct RigidbodyNative {
    btCompoundShape compound{false};
    std::vector<Collider*> colliders;
    btRigidBody body;
    BulletLink link;
    Vec3 writtenPosition;
    Quat writtenRotation;
    bool inWorld = false;

    RigidbodyNative() : body(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &compound, btVector3(1, 1, 1))) {
        body.setUserPointer(&link);
        body.setActivationState(DISABLE_DEACTIVATION);
        link.compound = &colliders;
    }
};

}  // namespace engine
