/*
 * Runs one easing routine at a time, with isCoroutineRunning keeping onUpdate from starting a
 * second.
 */
#include "page/BackForth.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void BackForth::onUpdate() {
    if (isCoroutineRunning) return;
    // The flip comes before each run, so a configured z of 2 makes the first run head for -2.
    target.z = -target.z;
    startRoutine(BackAndForth());
}

engine::Routine BackForth::BackAndForth() {
    isCoroutineRunning = true;
    while (engine::Vec3::distance(transform().position(), target) > kArrivedDistance) {
        const float step = speed * static_cast<float>(time().deltaTime());
        // Each frame covers a share of the remaining distance: speed 2 at 0.05 s covers a tenth of
        // it. The speed must be above 0 to arrive.
        transform().setPosition(engine::Vec3::lerp(transform().position(), target, step));
        co_await engine::nextFrame();
    }
    isCoroutineRunning = false;
}
