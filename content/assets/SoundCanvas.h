#pragma once

#include <cstdint>
#include <vector>

namespace content {

// A mono buffer that notes are mixed into, for the sounds and music the app makes itself.
// Everything is plain arithmetic on a fixed seed, so the same call gives the same samples.
class SoundCanvas {
public:
    static constexpr int kSampleRate = 22050;

    enum class Wave { Sine, Triangle, Square, Noise };

    // Attack, decay to the sustain level, and a release at the end of the note, in seconds.
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.1f;
        float sustain = 0.6f;
        float release = 0.05f;
    };

    struct Note {
        double start = 0;  // seconds
        double length = 0.2;
        float frequency = 440;
        float endFrequency = 0;  // a glide to this pitch over the note; 0 holds the pitch
        float amplitude = 0.5f;
        Wave wave = Wave::Sine;
        Envelope envelope;
        float vibratoRate = 0;   // Hz
        float vibratoDepth = 0;  // share of the frequency
        float overtone = 0;      // level of a second partial an octave up (bells, flutes)
    };

    explicit SoundCanvas(double seconds, std::uint32_t noiseSeed = 1);

    double seconds() const { return double(samples_.size()) / kSampleRate; }
    // The samples a canvas of that many seconds holds.
    static std::size_t samplesFor(double seconds);
    // Mixes a note in; what falls past the end of the canvas is cut.
    void add(const Note& note);
    // The samples, scaled so the loudest is at `peak` (a silent canvas stays silent).
    std::vector<float> finish(float peak = 0.8f) const;

    static float midiToHz(int midiNote);

private:
    float nextNoise();

    std::vector<float> samples_;
    std::uint32_t noiseState_;
};

}  // namespace content
