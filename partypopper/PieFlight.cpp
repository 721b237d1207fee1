#include "partypopper/PieFlight.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

void PieFlight::onPhysicsStep() {
    if (thrown_) return;
    thrown_ = true;
    auto* body = getComponent<engine::Rigidbody>();
    if (!body) return;
    const engine::Vec3 wobble{random().range(-sideSpread, sideSpread), 0, 0};
    body->setVelocity(launchVelocity + wobble);
    body->setAngularVelocity({random().range(-maxSpin, maxSpin), random().range(-maxSpin, maxSpin),
                              random().range(-maxSpin, maxSpin)});
}
