#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioSystem::add(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.emplace_back(source);
}

void AudioSystem::remove(AudioSource& source) {
    std::erase_if(sources_, [&](const Ref<AudioSource>& r) { return r.get() == &source; });
}

std::vector<AudioSource*> AudioSystem::sources() const {
    std::vector<AudioSource*> out;
    for (const Ref<AudioSource>& s : sources_)
        if (s) out.push_back(s.get());
    return out;
}

std::vector<AudioVoice> AudioSystem::voices() const {
    std::vector<AudioVoice> out;
    for (const Ref<AudioSource>& ref : sources_) {
        const AudioSource* s = ref.get();
        if (!s || !s->isActiveAndEnabled()) continue;
        const bool held = s->isPaused() || (listenerPaused_ && !s->ignoreListenerPause);
        const float gain = s->effectiveGain();
        if (s->isPlaying() || s->isPaused())
            out.push_back({s->playId(), s->clip, s->time(), gain, s->pitch, s->loop, held});
        for (const AudioSource::OneShot& shot : s->oneShots())
            out.push_back({shot.id, shot.clip, shot.time, gain * shot.volumeScale, s->pitch, false, held});
    }
    return out;
}

void AudioSystem::lateUpdate() {
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
    const double dt = engine_.time().unscaledDeltaTime();
    for (AudioSource* s : sources())
        if (s->isActiveAndEnabled()) s->advance(dt, listenerPaused_);
    if (output_) output_->update(voices());
}

}  // namespace engine
