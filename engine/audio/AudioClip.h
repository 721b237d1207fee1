#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Asset.h"

namespace engine {

// A sound: mono samples in -1..1 at a sample rate. A clip made only with a length (content that
// has no samples yet) plays as silence for that long.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = 44100);

    // Silence of a given length.
    static std::shared_ptr<AudioClip> silent(std::string name, double seconds, int sampleRate = 44100);
    // A sine tone, faded in and out over a few milliseconds so it does not click.
    static std::shared_ptr<AudioClip> tone(std::string name, double seconds, float frequency, float amplitude = 0.5f,
                                           int sampleRate = 44100);

    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    std::size_t sampleCount() const { return samples_.size(); }
    // Seconds.
    double length() const { return sampleRate_ > 0 ? double(samples_.size()) / sampleRate_ : 0; }

private:
    std::vector<float> samples_;
    int sampleRate_ = 44100;
};

}  // namespace engine
