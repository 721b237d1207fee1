/*
 * Handles the bottle's side of a catch and the moves the controller asks of it; the controller
 * decides when and at what height it comes back.
 */
#include "platformer/RanchBottleScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "platformer/PlatformerNames.h"
#include "platformer/RanchGameControllerScript.h"

void RanchBottleScript::onWake() {
    collectSound = getComponent<engine::AudioSource>();
    // The offset is added in place, so this must run once only, and before the controller reads
    // startingPosition as the entry point.
    if (gameController && gameController->origin)
        startingPosition += gameController->origin->transform().position();
}

void RanchBottleScript::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag(platformer::kPlayerTag) || !gameController) return;
    gameController->AddScore();
    if (collectSound) collectSound->play();
    gameController->ResetAndPrepareRanch();
}

void RanchBottleScript::ResetPosition() {
    transform().setPosition(startingPosition);
    // Launch adds to the current velocity, so without this the speeds of successive rounds would
    // pile up.
    if (ranchRB) ranchRB->setVelocity({});
}

void RanchBottleScript::Launch(float speed) {
    if (ranchRB) ranchRB->setVelocity(ranchRB->velocity() + engine::Vec3{-speed, 0, 0});
}
