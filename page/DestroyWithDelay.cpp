/*
 * Hands the wait to the engine's delayed destroy instead of a routine.
 */
#include "page/DestroyWithDelay.h"

#include "engine/core/Engine.h"

void DestroyWithDelay::CallDestroy() { engine().destroy(object(), delay); }
