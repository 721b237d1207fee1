#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// What a sound device should be playing this frame: one voice per playing source or one-shot.
struct AudioVoice {
    std::uint64_t id = 0;  // the same while the same playback goes on
    std::shared_ptr<AudioClip> clip;
    double time = 0;  // seconds into the clip, as the engine counts it
    float gain = 1;   // 0..1 after volume, mixer group and listener pause
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

// A sound device. The headless engine has none; the desktop app installs the OpenAL output.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool isOpen() const = 0;
    // Brings the device in line with the voices of this frame; voices missing from the list stop.
    virtual void update(const std::vector<AudioVoice>& voices) = 0;
};

}  // namespace engine
