#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace engine {

// Pushes the rigid body of its object by the same force on every physics step. The force may be
// changed at any time; the next step uses the new value.
class ConstantForce : public Component {
public:
    Vec3 force() const { return force_; }
    void setForce(Vec3 force) { force_ = force; }
    // In the object's own axes.
    Vec3 relativeForce() const { return relativeForce_; }
    void setRelativeForce(Vec3 force) { relativeForce_ = force; }
    Vec3 torque() const { return torque_; }
    void setTorque(Vec3 torque) { torque_ = torque; }

    void onPhysicsStep() override;

private:
    Vec3 force_;
    Vec3 relativeForce_;
    Vec3 torque_;
};

}  // namespace engine
