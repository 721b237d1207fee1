/*
 * Hides everything before starting the routine, so that no object the routine has shown is hidden
 * again by the same enabling.
 */
#include "page/SceneEnableObjectArrayWithDelay.h"

#include "page/RandomOrderRun.h"

void SceneEnableObjectArrayWithDelay::onEnable() {
    setAllActive(Objects, false);
    startRoutine(EnableRandomOrder());
}

engine::Routine SceneEnableObjectArrayWithDelay::EnableRandomOrder() {
    return eachInRandomOrder(Objects, random(), timeBetweenTriggers, [](engine::SceneObject& o) { o.setActive(true); });
}
