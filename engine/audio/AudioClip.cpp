/*
 * Holds sound samples that are either given at construction or made by a callback on first use.
 * samples() runs the callback, settles the sample count and drops the callback, so later calls
 * return the stored buffer. The builders for silence and tones fill their samples at once.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The count reads samples_, not the moved-from argument, and relies on samples_ being declared
// before sampleCount_.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : Asset(std::move(name)),
      samples_(std::move(samples)),
      sampleCount_(samples_.size()),
      sampleRate_(sampleRate > 0 ? sampleRate : 44100) {}

AudioClip::AudioClip(std::string name, std::size_t sampleCount, int sampleRate,
                     std::function<std::vector<float>()> make)
    : Asset(std::move(name)),
      make_(std::move(make)),
      sampleCount_(sampleCount),
      sampleRate_(sampleRate > 0 ? sampleRate : 44100) {}

AudioClip::AudioClip(std::string name, int sampleRate, std::function<std::vector<float>()> make)
    : Asset(std::move(name)),
      make_(std::move(make)),
      countKnown_(false),
      sampleRate_(sampleRate > 0 ? sampleRate : 44100) {}

const std::vector<float>& AudioClip::samples() const {
    if (make_) {
        samples_ = make_();
        // The promised count wins: with 100 promised, 80 made samples gain 20 zeros and 120 lose
        // their last 20.
        if (countKnown_) samples_.resize(sampleCount_, 0.f);
        sampleCount_ = samples_.size();
        countKnown_ = true;
        // An empty callback marks the samples as made and releases whatever it captured.
        make_ = nullptr;
    }
    return samples_;
}

std::shared_ptr<AudioClip> AudioClip::silent(std::string name, double seconds, int sampleRate) {
    const auto count =
        static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * std::max(1, sampleRate)));
    return std::make_shared<AudioClip>(std::move(name), std::vector<float>(count, 0.f), sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::tone(std::string name, double seconds, float frequency, float amplitude,
                                           int sampleRate) {
    auto clip = silent(std::move(name), seconds, sampleRate);
    std::vector<float>& s = clip->samples_;
    // The fade length in samples, 220.5 at 44100 Hz.
    const double fade = 0.005 * clip->sampleRate_;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Distance to the nearer end, so the first and last samples are 0.
        const double edge = std::min<double>(i, s.size() - 1 - i);
        const double envelope = std::min(1.0, edge / fade);
        s[i] = static_cast<float>(amplitude * envelope *
                                  std::sin(2 * 3.14159265358979 * frequency * i / clip->sampleRate_));
    }
    return clip;
}

}  // namespace engine
