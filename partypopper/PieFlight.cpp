/*
 * Moves a favour by its own velocity and spin, both drawn once on waking, so later changes to
 * launchVelocity, sideSpread or maxSpin have no effect on it.
 */
#include "partypopper/PieFlight.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

void PieFlight::onWake() {
    velocity_ = launchVelocity + engine::Vec3{random().range(-sideSpread, sideSpread), 0, 0};
    spin_ = {random().range(-maxSpin, maxSpin), random().range(-maxSpin, maxSpin),
             random().range(-maxSpin, maxSpin)};
}

void PieFlight::onPhysicsStep() {
    const float dt = static_cast<float>(time().deltaTime());
    // Gravity goes into the velocity before the move, so each step already travels at the updated
    // speed.
    velocity_ += engine().system<engine::PhysicsWorld>().gravity() * (gravityScale * dt);
    transform().translate(velocity_ * dt);
    transform().rotate(spin_ * dt);
}
