/*
 * Each late update moves the active, enabled sources on by the frame's unscaled time, then hands
 * the installed output a voice list rebuilt from scratch, which it can match to the last one only
 * by id.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioSystem::add(AudioSource& source) { sources_.add(source); }

void AudioSystem::remove(AudioSource& source) { sources_.remove(source); }

std::vector<AudioSource*> AudioSystem::sources() const { return sources_.snapshot(); }

std::vector<AudioVoice> AudioSystem::voices() const {
    std::vector<AudioVoice> out;
    for (const AudioSource* s : sources_.snapshot()) {
        if (!s->isActiveAndEnabled()) continue;
        // A held source holds its one-shots too, since they share this flag.
        const bool held = s->isPaused() || (listenerPaused_ && !s->ignoreListenerPause);
        const float gain = s->effectiveGain();
        // A paused source stays in the list, marked held, because OpenALOutput deletes a voice
        // that is missing from it.
        if (s->isPlaying() || s->isPaused())
            out.push_back({s->playId(), s->clip, s->time(), gain, s->pitch, s->loop, held});
        for (const AudioSource::OneShot& shot : s->oneShots())
            out.push_back({shot.id, shot.clip, shot.time, gain * shot.volumeScale, s->pitch, false, held});
    }
    return out;
}

void AudioSystem::lateUpdate() {
    const double dt = engine_.time().unscaledDeltaTime();
    for (AudioSource* s : sources_.snapshot())
        if (s->isActiveAndEnabled()) s->advance(dt, listenerPaused_);
    if (output_) output_->update(voices());
}

}  // namespace engine
