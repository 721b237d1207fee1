/*
 * Keeps a Bullet body in step with the settings of its component. Setters store a value in a
 * field, clamping mass and drag, and applyLimits() then derives the Bullet side from the fields,
 * so setters may come in any order, in or out of a world. Velocities live in the Bullet body
 * itself, while position and rotation go through the transform. onEnable() and onDisable() join
 * and leave the PhysicsWorld; world_ is null outside of it.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletNative.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Our drag slows a body by 1 / (1 + drag * dt) per step; Bullet damps by (1 - d)^dt.
float bulletDamping(float drag) {
    if (drag <= 0) return 0;
    const double dt = Time::kFixedDeltaTime;
    // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d. With drag 1 and a step of 0.02 s, d = 1 -
    // 1.02^-50, about 0.63, and each step then keeps 1 / 1.02 of the speed.
    return static_cast<float>(std::clamp(1.0 - std::pow(1.0 + drag * dt, -1.0 / dt), 0.0, 1.0));
}

// One factor per axis, 0 for frozen and 1 for free: FreezePositionY alone gives (1, 0, 1).
btVector3 freeAxes(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {hasConstraint(c, x) ? 0.f : 1.f, hasConstraint(c, y) ? 0.f : 1.f, hasConstraint(c, z) ? 0.f : 1.f};
}

}  // namespace

Rigidbody::Rigidbody() : native_(std::make_unique<RigidbodyNative>()) {
    native_->link.body = this;
    native_->link.dynamic = true;
    // world_ is still null here, so this sets zero gravity; onEnable() runs it again with the
    // world's.
    applyLimits();
}

Rigidbody::~Rigidbody() {
    // Covers destruction without a prior onDisable(): the world holds plain pointers to its bodies
    // and must drop this one.
    if (world_) world_->remove(*this);
}

Vec3 Rigidbody::velocity() const { return fromBullet(native_->body.getLinearVelocity()); }

void Rigidbody::setVelocity(Vec3 velocity) {
    // Bullet stores the velocity as given, so the factor has to clear the frozen axes: (3, 5, 0)
    // with FreezePositionY becomes (3, 0, 0).
    native_->body.setLinearVelocity(toBullet(velocity) * native_->body.getLinearFactor());
}

Vec3 Rigidbody::angularVelocity() const { return fromBullet(native_->body.getAngularVelocity()); }

void Rigidbody::setAngularVelocity(Vec3 velocity) {
    native_->body.setAngularVelocity(toBullet(velocity) * native_->body.getAngularFactor());
}

void Rigidbody::setMass(float mass) {
    // Bullet takes mass 0 to mean a body that cannot be moved, so a dynamic body stays just above
    // it.
    mass_ = std::max(mass, 1e-7f);
    applyLimits();
}

void Rigidbody::setDrag(float drag) {
    drag_ = std::max(drag, 0.f);
    applyLimits();
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.f);
    applyLimits();
}

void Rigidbody::setUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    applyLimits();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    native_->link.dynamic = !kinematic;
    applyLimits();
    // Comes last, when the link, the flags and the mass already agree with the new kinematic
    // state.
    settingsChanged();
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    applyLimits();
}

void Rigidbody::setFreezeRotation(bool freeze) {
    const int rotation = static_cast<int>(RigidbodyConstraints::FreezeRotation);
    // Clears all three rotation bits and leaves the position bits alone, so unfreezing also drops
    // a single frozen rotation axis: FreezePositionX | FreezeRotationY (2 | 32) becomes 2, or 2 |
    // 112 = 114 when freezing.
    const int rest = static_cast<int>(constraints_) & ~rotation;
    setConstraints(static_cast<RigidbodyConstraints>(freeze ? rest | rotation : rest));
}

Vec3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::setPosition(Vec3 position) { transform().setPosition(position); }

Quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::setRotation(Quat rotation) { transform().setRotation(rotation); }

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody& body = native_->body;
    const btVector3 f = toBullet(force);
    switch (mode) {
        case ForceMode::Force: body.applyCentralForce(f); break;
        // Multiplying by the mass cancels Bullet's division by it: acceleration 3 on mass 2 is a
        // force of 6, which speeds the body up by 3 again.
        case ForceMode::Acceleration: body.applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: body.applyCentralImpulse(f); break;
        case ForceMode::VelocityChange:
            // Takes effect at once and ignores the mass; the factor keeps frozen axes still, which
            // setLinearVelocity() would not do.
            body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor());
            break;
    }
}

void Rigidbody::addRelativeForce(Vec3 force, ForceMode mode) { addForce(transform().rotation() * force, mode); }

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody& body = native_->body;
    const btVector3 t = toBullet(torque);
    switch (mode) {
        case ForceMode::Force: body.applyTorque(t); break;
        // The inverse of the inverse inertia is the inertia itself, the counterpart of the mass in
        // addForce(): the body gains the angular acceleration asked for, whatever its shape.
        case ForceMode::Acceleration: body.applyTorque(body.getInvInertiaTensorWorld().inverse() * t); break;
        case ForceMode::Impulse: body.applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
            break;
    }
}

// Safe to repeat, as it computes everything afresh from the fields. It must run after any change
// to them, and after world_ is set, for gravity to be right.
void Rigidbody::applyLimits() {
    btRigidBody& body = native_->body;
    body.setLinearFactor(freeAxes(constraints_, RigidbodyConstraints::FreezePositionX,
                                  RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ));
    body.setAngularFactor(freeAxes(constraints_, RigidbodyConstraints::FreezeRotationX,
                                   RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ));
    body.setDamping(bulletDamping(drag_), bulletDamping(angularDrag_));
    if (isKinematic_) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Mass 0 gives an inverse mass of 0, so forces and contacts cannot push a kinematic body.
        body.setMassProps(0, btVector3(0, 0, 0));
    } else {
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        // Zero inertia would make Bullet treat the body as unable to turn, so one without solid
        // shapes borrows a ball's: 2/5 * mass * 0.5^2 = 0.1 * mass.
        if (native_->compound.getNumChildShapes() > 0)
            native_->compound.calculateLocalInertia(mass_, inertia);
        else
            inertia.setValue(0.1f * mass_, 0.1f * mass_, 0.1f * mass_);  // a solid ball of radius 0.5
        body.setMassProps(mass_, inertia);
    }
    // setMassProps() changes just the local inertia; this derives the world-space tensor that
    // addTorque() reads.
    body.updateInertiaTensor();
    if (useGravity_ && !isKinematic_) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(world_ ? toBullet(world_->gravity()) : btVector3(0, 0, 0));
    } else {
        // Without the flag Bullet would hand the body the world's gravity again when it is added
        // to the world, undoing the zero set below.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    // A frozen axis keeps no speed of its own.
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
}

void Rigidbody::settingsChanged() {
    if (world_) world_->bodyChanged(*this);
}

void Rigidbody::onEnable() {
    world_ = &engine().system<PhysicsWorld>();
    world_->add(*this);
    applyLimits();
}

void Rigidbody::onDisable() {
    if (world_) world_->remove(*this);
    // Keeps the destructor from removing the body a second time.
    world_ = nullptr;
}

}  // namespace engine
