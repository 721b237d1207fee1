/*
 * Works out world placement by walking up the parents on each call. Nothing is cached, so a moved
 * parent shows in its children at once, and cost grows with depth. Setters turn a world value into
 * the parent's space; for a root, local and world are the same.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {

Transform* Transform::parent() const {
    SceneObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Mat4 Transform::localToWorldMatrix() const {
    const Transform* p = parent();
    return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    // The parent's matrix is used, not this one's, because localPosition_ is given in the parent's
    // space.
    return p ? p->localToWorldMatrix().transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 pos) {
    const Transform* p = parent();
    localPosition_ = p ? p->worldToLocalMatrix().transformPoint(pos) : pos;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quat q) {
    const Transform* p = parent();
    localRotation_ = p ? (p->rotation().inverse() * q).normalized() : q.normalized();
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vec3::scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    const Vec3 dir = target - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
    // is.
    if (dir.sqrLength() < 1e-12f) return;
    setRotation(Quat::lookRotation(dir, up));
}

}  // namespace engine
