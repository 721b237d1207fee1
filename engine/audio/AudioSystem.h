#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/EngineSystem.h"
#include "engine/render/ComponentList.h"

namespace engine {

class AudioSource;
class Engine;

// Advances every enabled audio source in the late update on unscaled time, holds the listener
// pause, and feeds the sound device when one is installed.
class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(Engine& engine) : engine_(engine) {}

    // The audio listener's pause: every source that does not ignore it holds still and is silent.
    bool listenerPaused() const { return listenerPaused_; }
    void setListenerPaused(bool paused) { listenerPaused_ = paused; }

    void setOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }
    AudioOutput* output() const { return output_.get(); }

    // The voices a device should play now.
    std::vector<AudioVoice> voices() const;
    std::vector<AudioSource*> sources() const;
    // A fresh id for each new playback (sources and one-shots).
    std::uint64_t nextVoiceId() { return ++lastVoiceId_; }

    void add(AudioSource& source);
    void remove(AudioSource& source);
    void lateUpdate() override;

private:
    Engine& engine_;
    ComponentList<AudioSource> sources_;
    bool listenerPaused_ = false;
    std::unique_ptr<AudioOutput> output_;
    std::uint64_t lastVoiceId_ = 0;
};

}  // namespace engine
