/*
 * Stateless helpers: callers turn frame time into a fraction, apply it to a source, and keep the
 * song index themselves.
 */
#include "app/MusicFades.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace music {

float fadeFraction(double unscaledSeconds, double divisor) {
    // A 0.02 second frame with divisor 0.8 gives 0.025; a two-second stall is capped at 1, so no
    // fade overshoots.
    return static_cast<float>(std::clamp(unscaledSeconds / divisor, 0.0, 1.0));
}

void fadeToward(engine::AudioSource& source, float target, float fraction) {
    const float volume = source.volume();
    // From 0.5 toward 0 with fraction 0.1 gives 0.45; steps shrink as the target nears.
    source.setVolume(volume + (target - volume) * fraction);
}

void fadeOutFindIt(engine::AudioSource& findIt, float fraction) {
    fadeToward(findIt, 0, fraction);
    if (findIt.volume() <= kFindItStopVolume) findIt.stop();
}

void playNextSong(engine::AudioSource& source, const SongList& songs, int& index) {
    if (songs.empty()) return;
    // With three songs, a stored index of 3 wraps to 0 and is left at 1.
    if (index < 0 || index >= static_cast<int>(songs.size())) index = 0;
    source.clip = songs[static_cast<std::size_t>(index)];
    ++index;
    source.play();
}

void prepareMusicSource(engine::AudioSource& source) {
    source.loop = false;
    source.playOnAwake = false;
    source.ignoreListenerPause = true;
}

}  // namespace music
