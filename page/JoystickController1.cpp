/*
 * Replaces only the y velocity; x and z pass through unchanged.
 */
#include "page/JoystickController1.h"

void JoystickController1::onUpdate() {
    if (!character) return;
    const engine::Vec3 velocity = character->velocity();
    character->setVelocity({velocity.x, Vertical() * speed, velocity.z});
}
