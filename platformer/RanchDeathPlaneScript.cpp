/*
 * Reports any collision to the controller as game over while shouldKill holds.
 */
#include "platformer/RanchDeathPlaneScript.h"

#include "platformer/RanchGameControllerScript.h"

void RanchDeathPlaneScript::onCollisionEnter(const engine::Collision&) {
    if (shouldKill && controller) controller->GameOver();
}
