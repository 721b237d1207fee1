/*
 * Rolls a platform's values on enabling, applies width and height at once, and leaves the speed to
 * a delayed routine.
 */
#include "platformer/RanchPlatformScriptOld.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"

void RanchPlatformScriptOld::onEnable() {
    platformWidth = random().range(kMinWidth, kMaxWidth);
    platformSpeed = random().range(kMinSpeed, kMaxSpeed);
    platformHeight = random().range(kMinHeight, kMaxHeight);
    spawnTime = random().range(kMinSpawnTime, kMaxSpawnTime);
    engine::Vec3 scale = transform().localScale();
    scale.x = platformWidth;
    transform().setLocalScale(scale);
    // Only z is replaced; x and y stay where the platform was placed.
    engine::Vec3 position = transform().position();
    position.z = platformHeight;
    transform().setPosition(position);
    // Started last because the routine reads the spawnTime rolled above.
    startRoutine(WaitToLaunch());
}

engine::Routine RanchPlatformScriptOld::WaitToLaunch() {
    co_await engine::seconds(spawnTime);
    if (platformRB) platformRB->setVelocity(platformRB->velocity() + engine::Vec3{-platformSpeed, 0, 0});
}
