/*
 * Stores position, rotation and scale relative to the parent, and derives the world values from
 * them through the owner's parent chain. Only the local values are state, so changing one moves
 * the whole subtree without further updates. World setters such as setPosition write back to the
 * local fields.
 */
#pragma once

#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {

class SceneObject;

// Placement of a scene object relative to its parent (local) and to the world.
class Transform {
public:
    // The owner must outlive the transform; SceneObject ensures this by holding it as a member.
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    SceneObject& object() const { return *owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Quat localRotation() const { return localRotation_; }
    // Normalised here so that repeated multiplication, as in rotate, does not let the length
    // drift.
    void setLocalRotation(Quat q) { localRotation_ = q.normalized(); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) { localRotation_ = Quat::euler(degrees); }

    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    // World scale as the product of the local scales up the chain.
    Vec3 lossyScale() const;

    Mat4 localMatrix() const { return Mat4::trs(localPosition_, localRotation_, localScale_); }
    Mat4 localToWorldMatrix() const;
    // Built and inverted anew on each call, so keep the result when converting many points.
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // Points take translation, rotation and scale into account; the direction versions below apply
    // rotation only, so they keep a vector's length.
    Vec3 transformPoint(Vec3 p) const { return localToWorldMatrix().transformPoint(p); }
    Vec3 inverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().transformPoint(p); }
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(Vec3 d) const { return rotation().inverse() * d; }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    // The delta is in world axes, so it goes through the parent's space and back.
    void translate(Vec3 delta) { setPosition(position() + delta); }
    // The delta follows the object's own axes but is not multiplied by localScale_: (0, 0, 2)
    // moves 2 parent units along the local z axis.
    void translateLocal(Vec3 delta) { localPosition_ += localRotation_ * delta; }
    // Rotates by Euler degrees about the object's own axes.
    void rotate(Vec3 eulerDegrees) { setLocalRotation(localRotation_ * Quat::euler(eulerDegrees)); }
    void lookAt(Vec3 target, Vec3 up = Vec3::up());

private:
    // Not owned; it is the way to the parent transform.
    SceneObject* owner_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
};

}  // namespace engine
