/*
 * Each enabling starts the wait; its end deactivates the whole object, not only this component.
 */
#include "page/TimedSetInactive.h"

#include "engine/core/SceneObject.h"

void TimedSetInactive::onEnable() { startRoutine(WaitToDestroy()); }

engine::Routine TimedSetInactive::WaitToDestroy() {
    co_await engine::seconds(SecondsDelay);
    object().setActive(false);
}
