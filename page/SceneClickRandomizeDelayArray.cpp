#include "page/SceneClickRandomizeDelayArray.h"

#include "page/AnimatorParameters.h"
#include "page/RandomOrderRun.h"

void SceneClickRandomizeDelayArray::onStart() {
    // Left at 0 for an empty list: a tap's run then ends at once anyway.
    if (!Animators.empty()) timeBetweenTriggers = time / static_cast<float>(Animators.size());
}

void SceneClickRandomizeDelayArray::onTap() { startRoutine(AnimateRandomOrder()); }

engine::Routine SceneClickRandomizeDelayArray::AnimateRandomOrder() {
    return eachInRandomOrder(Animators, random(), timeBetweenTriggers,
                             [](engine::Animator& a) { a.setTrigger(kClickTrigger); });
}
