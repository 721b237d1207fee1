/*
 * Applies one action to the live sources of a list, or steps through a list one sound per call.
 * The whole-list functions go through forEachLive(), while playSequenceStep() checks its entries
 * itself and keeps its position in the caller's index.
 */
#include "page/SoundLists.h"

void playAll(const RefList<engine::AudioSource>& sources) {
    forEachLive(sources, [](engine::AudioSource& s) { s.play(); });
}

void pauseAll(const RefList<engine::AudioSource>& sources) {
    forEachLive(sources, [](engine::AudioSource& s) { s.pause(); });
}

void stopAll(const RefList<engine::AudioSource>& sources) {
    forEachLive(sources, [](engine::AudioSource& s) { s.stop(); });
}

void setAllVolumes(const RefList<engine::AudioSource>& sources, float volume) {
    forEachLive(sources, [volume](engine::AudioSource& s) { s.setVolume(volume); });
}

void drawPitches(const RefList<engine::AudioSource>& sources, float minPitch, float maxPitch, engine::Random& random) {
    forEachLive(sources, [&](engine::AudioSource& s) { s.pitch = random.range(minPitch, maxPitch); });
}

void playSequenceStep(const RefList<engine::AudioSource>& soundSequence, int& arrayIndex, bool turnOffPrevious) {
    // With -1 this call is silent and the next one plays entry 0.
    if (arrayIndex < 0) {
        arrayIndex = 0;
        return;
    }
    const std::size_t n = soundSequence.size();
    const auto current = static_cast<std::size_t>(arrayIndex);
    if (current >= n) return;
    // In a list of one, the previous entry is the current one, so it is stopped just before it
    // plays again.
    if (turnOffPrevious) {
        // For the first entry that is the last one: harmless when it is silent.
        if (auto& previous = soundSequence[current == 0 ? n - 1 : current - 1]) previous->stop();
    }
    if (auto& entry = soundSequence[current]) entry->play();
    arrayIndex = nextInCycle(arrayIndex, n);
}
