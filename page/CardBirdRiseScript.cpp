/*
 * A tap turns into an upward impulse and a flap. The frame update then records whether the body is
 * climbing, and the physics step uses that record to pick a speed cap.
 */
#include "page/CardBirdRiseScript.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CardBirdRiseScript::onWake() {
    cardRigidbody = getComponent<engine::Rigidbody>();
    if (object().childCount() > 0) cardAnimator = object().child(0).getComponent<engine::Animator>();
    flyHash = engine::Animator::stringToHash("Fly");
}

void CardBirdRiseScript::onEnable() {
    // Birds on the page do not flap in step with each other.
    if (cardAnimator) cardAnimator->play(kIdleState, -1, random().value());
}

void CardBirdRiseScript::onTap() {
    if (time().timeScale() == 0) return;
    // This only refuses new taps; a bird already climbing can still drift past maxHeight.
    if (transform().position().y >= maxHeight) return;
    if (cardAnimator) cardAnimator->setTrigger(flyHash);
    if (cardRigidbody) cardRigidbody->addForce(engine::Vec3::up() * riseSpeed, engine::ForceMode::Impulse);
}

void CardBirdRiseScript::onUpdate() {
    if (cardRigidbody) isRising = cardRigidbody->velocity().y > 0;
}

void CardBirdRiseScript::onPhysicsStep() {
    if (!cardRigidbody) return;
    const engine::Vec3 velocity = cardRigidbody->velocity();
    const float limit = isRising ? maxRiseSpeed : maxFallSpeed;
    // The whole vector is scaled, so direction is kept: falling at (6, -8, 0) with a limit of 5
    // becomes (3, -4, 0).
    if (velocity.length() > limit) cardRigidbody->setVelocity(velocity.normalized() * limit);
}
