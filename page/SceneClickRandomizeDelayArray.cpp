#include "page/SceneClickRandomizeDelayArray.h"

#include "page/AnimatorParameters.h"
#include "page/RandomAnimatorsOrder.h"

void SceneClickRandomizeDelayArray::onStart() {
    // Left at 0 for an empty list: a tap's run then ends at once anyway.
    if (!Animators.empty()) timeBetweenTriggers = time / static_cast<float>(Animators.size());
}

void SceneClickRandomizeDelayArray::onTap() { startRoutine(AnimateRandomOrder()); }

engine::Routine SceneClickRandomizeDelayArray::AnimateRandomOrder() {
    RefList<engine::Animator> order = Animators;  // our own list keeps the designer's order
    RandomAnimatorsOrder(order, random());
    for (const auto& animator : order) {
        if (animator) animator->setTrigger(kClickTrigger);
        co_await engine::seconds(timeBetweenTriggers);
    }
}
