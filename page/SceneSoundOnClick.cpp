#include "page/SceneSoundOnClick.h"

#include "page/SoundLists.h"

void SceneSoundOnClick::onEnable() {
    // Read once per showing: a tap sound swapped later does not change the wait.
    if (pauseTimeIsSfxLength && !soundArray.empty() && soundArray.front() && soundArray.front()->clip)
        idlePauseTime = static_cast<float>(soundArray.front()->clip->length());
}

void SceneSoundOnClick::onTap() {
    if (fadeSounds) return;
    playAll(soundArray);
    if (!pauseIdleOnClick) return;
    pauseAll(idleArray);
    if (restartIdleAfterSfx) startRoutine(RestartIdleSound());
}

engine::Routine SceneSoundOnClick::RestartIdleSound() {
    co_await engine::seconds(idlePauseTime);
    playAll(idleArray);
}
