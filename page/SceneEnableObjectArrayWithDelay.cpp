#include "page/SceneEnableObjectArrayWithDelay.h"

#include "page/RandomAnimatorsOrder.h"

void SceneEnableObjectArrayWithDelay::onEnable() {
    setAllActive(Objects, false);
    startRoutine(EnableRandomOrder());
}

engine::Routine SceneEnableObjectArrayWithDelay::EnableRandomOrder() {
    RefList<engine::SceneObject> order = Objects;  // our own list keeps the designer's order
    RandomAnimatorsOrder(order, random());
    for (const auto& entry : order) {
        if (entry) entry->setActive(true);
        co_await engine::seconds(timeBetweenTriggers);
    }
}
