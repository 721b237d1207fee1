/*
 * Destroys its own scene object on being disabled or on request.
 */
#include "stickers/SplatterDestroyScript.h"

#include "engine/core/Engine.h"

void SplatterDestroyScript::DestroySelf() {
    engine().destroy(object());
}

void SplatterDestroyScript::onDisable() {
    DestroySelf();
}
