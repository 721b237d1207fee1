#include "page/SceneClickRandomizeDelayArray.h"

#include "page/AnimatorParameters.h"
#include "page/RandomOrderRun.h"

void SceneClickRandomizeDelayArray::onStart() {
    // A float division: an empty list gives infinity, which no run ever waits for (it has no entries).
    timeBetweenTriggers = time / static_cast<float>(Animators.size());
}

void SceneClickRandomizeDelayArray::onTap() { startRoutine(AnimateRandomOrder()); }

engine::Routine SceneClickRandomizeDelayArray::AnimateRandomOrder() {
    return eachInRandomOrder(Animators, random(), timeBetweenTriggers,
                             [](engine::Animator& a) { a.setTrigger(kClickTrigger); });
}
