#include "page/JoystickController.h"

void JoystickController::onUpdate() {
    if (!character) return;
    character->setVelocity({Horizontal(), character->velocity().y, Vertical()});
}

void JoystickController::released() {
    if (!character) return;
    character->setVelocity({Horizontal(), Vertical(), character->velocity().z});
}
