#include "zombies/TriggerHandler.h"

#include "engine/physics/Collider.h"
#include "zombies/ZombieMovement.h"

void TriggerHandler::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag(kZombieTag) || !ZombController) return;
    // Point one's volume ends the walk back, point two's the walk out.
    if (pos1) {
        ZombController->isAtTwo = false;
        ZombController->isAtOne = true;
    }
    if (pos2) {
        ZombController->isAtOne = false;
        ZombController->isAtTwo = true;
    }
}
