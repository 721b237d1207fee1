/*
 * Keeps the playback clock of a source: one main clip with a position, plus one-shots that overlap
 * it. Starting a sound only records state and takes a voice id from the AudioSystem; advance()
 * then moves the positions on and retires what has ended. Enabling registers the source with that
 * system, and disabling stops its sounds before unregistering it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        log().warning("Can not play a disabled audio source");
        return;
    }
    startPlayback();
}

void AudioSource::startPlayback() {
    // Without a clip nothing changes, so earlier playback state stays as it was.
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
    // A new id makes a restart count as a new playback even when the clip is the same.
    playId_ = engine().system<AudioSystem>().nextVoiceId();
}

void AudioSource::pause() {
    if (playing_) paused_ = true;
}

void AudioSource::unPause() { paused_ = false; }

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    oneShots_.push_back({std::move(oneShot), std::max(0.f, volumeScale), 0, engine().system<AudioSystem>().nextVoiceId()});
}

void AudioSource::setTime(double seconds) {
    const double length = clip ? clip->length() : 0;
    time_ = std::clamp(seconds, 0.0, length);
}

float AudioSource::effectiveGain() const {
    if (mute) return 0;
    if (!ignoreListenerPause) {
        const auto* audio = engine().findSystem<AudioSystem>();
        if (audio && audio->listenerPaused()) return 0;
    }
    return volume_ * (outputAudioMixerGroup ? outputAudioMixerGroup->gain() : 1.f);
}

void AudioSource::advance(double realSeconds, bool listenerPaused) {
    // Pausing holds the one-shots as well, since this returns before they move.
    if ((listenerPaused && !ignoreListenerPause) || paused_ || realSeconds <= 0) return;
    const double step = realSeconds * std::max(0.f, pitch);
    if (playing_) {
        const double length = clip ? clip->length() : 0;
        time_ += step;
        if (time_ >= length) {
            // The remainder keeps the overshoot: a 2 s loop at 1.9 s that steps 0.3 s continues at
            // 0.2 s. An empty clip ends instead, as fmod by zero gives NaN.
            if (loop && length > 0)
                time_ = std::fmod(time_, length);
            else {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    for (OneShot& shot : oneShots_) shot.time += step;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= s.clip->length(); });
}

void AudioSource::onEnable() {
    engine().system<AudioSystem>().add(*this);
    // Runs on each enable, not just the first, and starts the clip from 0.
    if (playOnAwake) startPlayback();
}

void AudioSource::onDisable() {
    stop();
    if (auto* audio = engine().findSystem<AudioSystem>()) audio->remove(*this);
}

}  // namespace engine
