#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

// The steps the music managers share: a volume fade on real time and the cycling of a song list.
namespace music {

using SongList = std::vector<std::shared_ptr<engine::AudioClip>>;

// The fraction of the way to its target that a fade covers in a frame of `unscaledSeconds`,
// `divisor` making it quicker (below 1) or slower; never more than the whole way.
float fadeFraction(double unscaledSeconds, double divisor = 1);

// Moves the source's volume toward `target` by `fraction` of the distance.
void fadeToward(engine::AudioSource& source, float target, float fraction);

// The find-it song fades like the others but stops once it is this quiet.
inline constexpr float kFindItStopVolume = 0.2f;

// One fade step of the find-it source toward silence; at kFindItStopVolume or less it stops.
void fadeOutFindIt(engine::AudioSource& findIt, float fraction);

// Gives the source the song at `index` and starts it; the index moves on, and past the last song
// the list starts over. An empty list leaves the source silent.
void playNextSong(engine::AudioSource& source, const SongList& songs, int& index);

// The music sources are never looped: the managers notice a song's end and put on the next.
void prepareMusicSource(engine::AudioSource& source);

}  // namespace music
