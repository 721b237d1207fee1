#include "page/DroneController_17.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

void DroneController_17::onEnable() {
    if (!drone || !startLoc) return;
    const engine::Vec3 start = startLoc->transform().position();
    // A body keeps its own pose: it is moved with the transform so the two agree.
    if (auto* body = drone->getComponent<engine::Rigidbody>()) body->setPosition(start);
    drone->transform().setPosition(start);
}
