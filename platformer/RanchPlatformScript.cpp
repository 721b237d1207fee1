/*
 * Keeps a platform's resting place, entry place and size limits, and applies them when its methods
 * are called. Rolling and applying are separate steps, so rolled values can be inspected before
 * the platform moves.
 */
#include "platformer/RanchPlatformScript.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"

// Turns the configured places and height limits into world values; the shift is added in place, so
// it must happen only once.
void RanchPlatformScript::onWake() {
    const engine::Vec3 shift = origin ? origin->transform().position() : engine::Vec3{};
    initialPosition += shift;
    resetPosition += shift;
    minHeight += shift.z;
    maxHeight += shift.z;
}

void RanchPlatformScript::SetWidth(float width) {
    engine::Vec3 scale = transform().localScale();
    scale.x = width;
    transform().setLocalScale(scale);
}

void RanchPlatformScript::Stop() {
    if (platformRB) platformRB->setVelocity({});
    isMoving = false;
}

void RanchPlatformScript::ResetGame() {
    SetWidth(maxWidth);
    transform().setPosition(initialPosition);
    Stop();
}

void RanchPlatformScript::ResetPlatform() {
    transform().setPosition(resetPosition);
    Stop();
}

void RanchPlatformScript::RollPlatformValues() {
    platformValues[0] = random().range(minWidth, maxWidth);
    platformValues[1] = random().range(minHeight, maxHeight);
}

void RanchPlatformScript::AssignPlatformValues() {
    SetWidth(platformValues[0]);
    transform().setPosition({resetPosition.x, resetPosition.y, platformValues[1]});
}

// The speed is added to the current velocity, so launching twice without a stop doubles it.
// isMoving is left unchanged here.
void RanchPlatformScript::LaunchPlatform(float speed) {
    if (platformRB) platformRB->setVelocity(platformRB->velocity() + engine::Vec3{-speed, 0, 0});
}
