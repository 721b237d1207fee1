#include "partypopper/PieEmitter.h"

#include "engine/core/Random.h"

void PieEmitter::ChooseLaunchPoint() {
    const int a = random().range(0, 10);
    if (!isPlaying) {
        StopAnims();
        return;
    }
    StartAnims();
    if (launcher.empty()) return;

    const std::size_t last = launcher.size() - 1;
    const auto i = static_cast<std::size_t>(random().range(0, static_cast<int>(launcher.size())));
    fire(i, kLaunchTrigger);
    if (a != 1 && a != 2) return;
    if (i != last) {
        fire(i + 1, kLaunchTrigger);
        return;
    }
    // After the last launcher the extra favours come from the first one (and the second, for a = 2).
    fire(0, kExtraLaunchTrigger);
    if (a == 2) fire(1, kExtraLaunchTrigger);
}

void PieEmitter::fire(std::size_t index, const char* trigger) const {
    if (index >= launcher.size() || !launcher[index]) return;
    launcher[index]->setTrigger(trigger);
}

void PieEmitter::StartAnims() {
    for (const auto& animator : launcher) {
        if (!animator) continue;
        animator->setEnabled(true);
        animator->setPlaybackTime(0);
    }
}

void PieEmitter::StopAnims() {
    for (const auto& animator : launcher) {
        if (!animator) continue;
        animator->setPlaybackTime(0);
        animator->stopPlayback();
        // A stopped launcher forgets what it had queued, so no launch of a finished game turns
        // up when the launchers start again.
        animator->resetTrigger(kLaunchTrigger);
        animator->resetTrigger(kExtraLaunchTrigger);
        animator->setEnabled(false);
    }
}
