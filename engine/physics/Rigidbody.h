#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class PhysicsWorld;
struct RigidbodyNative;

// Makes its object move under the physics simulation. The solid colliders of the same object
// form its shape; triggers on it and colliders on its children move with it. A dynamic body
// writes its pose back to the transform after every step; a kinematic one follows the transform.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    // Radians per second about each world axis.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 velocity);

    float mass() const { return mass_; }
    void setMass(float mass);
    // Slowing per second: 0 keeps the speed, larger values damp it like air resistance.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints constraints);
    bool freezeRotation() const { return hasConstraint(constraints_, RigidbodyConstraints::FreezeRotation); }
    void setFreezeRotation(bool freeze);

    // The body's pose; setting it moves the body (and its transform) at once.
    Vec3 position() const;
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    // Physics side.
    RigidbodyNative& native() const { return *native_; }
    PhysicsWorld* world() const { return world_; }

    void onEnable() override;
    void onDisable() override;

private:
    void applyLimits();
    void settingsChanged();

    std::unique_ptr<RigidbodyNative> native_;
    PhysicsWorld* world_ = nullptr;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
};

}  // namespace engine
