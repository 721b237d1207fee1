#pragma once

#include <cstddef>
#include <functional>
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
    static std::shared_ptr<AudioClip> tone(std::string name, double seconds, float frequency,
                                           float amplitude = 0.5f, int sampleRate = 44100);

    // A clip of known length whose samples are made only when something first asks for them
    // (long synthesised music costs start-up time and memory, and a headless run never hears it).
    // `make` should give `sampleCount` samples; the clip is cut or padded with silence to that.
    AudioClip(std::string name, std::size_t sampleCount, int sampleRate,
              std::function<std::vector<float>()> make);
    // The same for a clip whose length only its samples tell: they are made when the length is
    // first asked for, too.
    AudioClip(std::string name, int sampleRate, std::function<std::vector<float>()> make);

    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const;
    std::size_t sampleCount() const {
        if (!countKnown_) samples();
        return sampleCount_;
    }
    // Seconds.
    double length() const { return sampleRate_ > 0 ? double(sampleCount()) / sampleRate_ : 0; }

private:
    // Made on first use by samples(), which is why they may change in a const clip.
    mutable std::vector<float> samples_;
    mutable std::function<std::vector<float>()> make_;
    mutable std::size_t sampleCount_ = 0;
    mutable bool countKnown_ = true;
    int sampleRate_ = 44100;
};

}  // namespace engine
