/*
 * Mixes notes into one mono buffer by plain addition and hands out a scaled copy at the end. For
 * each sample, add() takes a wave or noise value, shapes it by the envelope and sums it into
 * samples_, which may pass 1 until finish() scales it. The noise state runs on from note to note,
 * so the order in which noise notes are added changes the result. finish() leaves the buffer as it
 * was, so notes can still be added afterwards.
 */
#include "content/assets/SoundCanvas.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The release scales whatever level the earlier stages gave. With the default envelope and a
// length of 0.2, t = 0.175 gives 0.6 * 0.025 / 0.05 = 0.3.
float envelopeAt(const SoundCanvas::Envelope& e, double t, double length) {
    float level;
    if (t < e.attack)
        level = e.attack > 0 ? float(t / e.attack) : 1.f;
    else if (t < e.attack + e.decay)
        level = 1.f - (1.f - e.sustain) * float((t - e.attack) / e.decay);
    else
        level = e.sustain;
    const double untilEnd = length - t;
    if (untilEnd < e.release) level *= float(std::max(0.0, untilEnd / e.release));
    return level;
}

float waveAt(SoundCanvas::Wave wave, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case SoundCanvas::Wave::Sine:
            return float(std::sin(kTwoPi * cycle));
        case SoundCanvas::Wave::Triangle:
            return float(cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle);
        case SoundCanvas::Wave::Square:
            // Softened so it buzzes without harsh edges.
            return float(std::tanh(4 * std::sin(kTwoPi * cycle)) * 0.7);
        case SoundCanvas::Wave::Noise:
            // Noise needs running state, so add() makes it and never asks here.
            break;
    }
    return 0;
}

}  // namespace

std::size_t SoundCanvas::samplesFor(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

// Seed 0 becomes 1, because xorshift never leaves a zero state.
SoundCanvas::SoundCanvas(double seconds, std::uint32_t noiseSeed)
    : samples_(samplesFor(seconds), 0.f), noiseState_(noiseSeed ? noiseSeed : 1) {}

float SoundCanvas::nextNoise() {
    // xorshift32: cheap, and the same on every platform.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return float(noiseState_ % 20001) / 10000.f - 1.f;
}

void SoundCanvas::add(const Note& note) {
    const auto first = static_cast<std::size_t>(std::llround(std::max(0.0, note.start) * kSampleRate));
    const auto count = static_cast<std::size_t>(std::llround(std::max(0.0, note.length) * kSampleRate));
    const float endFrequency = note.endFrequency > 0 ? note.endFrequency : note.frequency;
    // The glide is even in pitch, not in hertz: 150 to 420 passes about 251 halfway.
    const double glide = note.frequency > 0 ? std::log(endFrequency / note.frequency) : 0;
    double phase = 0;
    float smoothed = 0;  // noise through a gentle low-pass, so splashes hiss less
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double progress = count > 1 ? double(i) / double(count - 1) : 0;
        float value;
        if (note.wave == Wave::Noise) {
            smoothed += 0.35f * (nextNoise() - smoothed);
            value = smoothed;
        } else {
            double frequency = note.frequency * std::exp(glide * progress);
            frequency *= 1 + note.vibratoDepth * std::sin(kTwoPi * note.vibratoRate * t);
            // Summing the phase keeps the wave unbroken while the frequency moves.
            phase += frequency / kSampleRate;
            value = waveAt(note.wave, phase) + note.overtone * waveAt(Wave::Sine, 2 * phase);
        }
        samples_[first + i] += note.amplitude * envelopeAt(note.envelope, t, note.length) * value;
    }
}

std::vector<float> SoundCanvas::finish(float peak) const {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    std::vector<float> out = samples_;
    // A silent canvas would divide by zero.
    if (loudest > 0)
        for (float& s : out) s = std::clamp(s * peak / loudest, -1.f, 1.f);
    return out;
}

float SoundCanvas::midiToHz(int midiNote) {
    return 440.f * std::pow(2.f, float(midiNote - 69) / 12.f);
}

}  // namespace content
