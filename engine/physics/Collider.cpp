/*
 * Passes a collider's lifecycle and changes on to the physics world. The world is looked up on
 * first enabling, so earlier changes only set fields; afterwards the pointer is kept, and changes
 * made while disabled are reported too.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/BulletNative.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() : native_(std::make_unique<ColliderNative>()) {}

Collider::~Collider() {
    // Still null if the collider was never enabled, and then there is nothing to undo.
    if (world_) world_->destroyed(*this, false);
}

void Collider::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (world_) world_->changed(*this);
}

void Collider::setCenter(Vec3 center) {
    if (center_ == center) return;
    center_ = center;
    shapeChanged();
}

void Collider::shapeChanged() {
    if (world_) world_->changed(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = object().getComponentInParent<Rigidbody>();
    // A body that is disabled or on an inactive object counts as none.
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

Vec3 Collider::worldCenter() const { return transform().transformPoint(center_); }

void Collider::onEnable() {
    world_ = &engine().system<PhysicsWorld>();
    world_->add(*this);
}

void Collider::onDisable() {
    if (world_) world_->remove(*this);
}

void Collider::onDestroy() {
    if (world_) world_->destroyed(*this, true);
}

}  // namespace engine
