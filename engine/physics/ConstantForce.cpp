/*
 * Reapplies the stored forces and torque on each physics step, doing nothing without a body.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/physics/Rigidbody.h"

namespace engine {

void ConstantForce::onPhysicsStep() {
    Rigidbody* body = getComponent<Rigidbody>();
    if (!body) return;
    body->addForce(force_);
    body->addRelativeForce(relativeForce_);
    body->addTorque(torque_);
}

}  // namespace engine
