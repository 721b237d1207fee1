/*
 * Each enabling starts a countdown that ends by destroying the object.
 */
#include "page/DestroyAfter.h"

#include "engine/core/Engine.h"

void DestroyAfter::onEnable() { startRoutine(AfterEmission()); }

engine::Routine DestroyAfter::AfterEmission() {
    co_await engine::seconds(1);
    engine().destroy(object());
}
