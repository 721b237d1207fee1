/*
 * Places the effect once per enabling; without a body it stays put.
 */
#include "zombies/ZombieHitEffect.h"

#include "engine/core/SceneObject.h"

void ZombieHitEffect::onEnable() {
    if (zombieBody) transform().setPosition(zombieBody->transform().position() + offset);
}
