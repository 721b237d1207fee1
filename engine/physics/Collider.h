#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderNative;

// A collision volume on its object's layer that moves with the object's transform. Without a
// rigid body on the object or above it, the collider is static. A trigger reports overlaps but
// does not push anything. The component's enabled flag switches the volume on and off; that is
// cheap enough to do every physics step (one-way platforms do).
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // Offset of the volume's centre from the object's origin, in the object's own space.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);

    // The rigid body this collider moves with (on its object or an ancestor), if any.
    Rigidbody* attachedRigidbody() const;
    // The volume's centre in world space.
    Vec3 worldCenter() const;

    // Physics side: the Bullet shape of the volume at the given world scale, centred on its origin.
    virtual std::unique_ptr<btCollisionShape> createShape(Vec3 worldScale) const = 0;
    // What the shape depends on besides the scale; a change rebuilds the shape.
    virtual Vec3 shapeParameters() const = 0;
    ColliderNative& native() const { return *native_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    void shapeChanged();

private:
    std::unique_ptr<ColliderNative> native_;
    PhysicsWorld* world_ = nullptr;  // the world it joined when first switched on
    Vec3 center_;
    bool isTrigger_ = false;
};

}  // namespace engine
