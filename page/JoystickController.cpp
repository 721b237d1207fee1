/*
 * Each update overwrites the character's x and z velocity from the stick and passes y through, so
 * vertical motion survives.
 */
#include "page/JoystickController.h"

void JoystickController::onUpdate() {
    if (!character) return;
    character->setVelocity({Horizontal() * speed, character->velocity().y, Vertical() * speed});
}

void JoystickController::released() {
    if (!character) return;
    character->setVelocity({Horizontal() * speed, Vertical() * speed, character->velocity().z});
}
