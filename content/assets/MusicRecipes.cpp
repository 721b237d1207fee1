// The three music loops: a melody over a chord per bar, a bass line, soft chord notes and a light beat.
#include <string_view>
#include <vector>

#include "content/assets/SoundCanvas.h"
#include "content/assets/SoundSynthesis.h"

namespace content {

namespace {

using Note = SoundCanvas::Note;
using Wave = SoundCanvas::Wave;

constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kBeatsPerBar = 4;
constexpr int kStepsPerBeat = 2;  // the melody is written in eighth notes

// Scale degree 1 is the key note; 8 is an octave up; degrees below 1 are not used.
int degreeToMidi(int key, int degree) {
    const int steps = degree - 1;
    return key + 12 * (steps / 7) + kMajorScale[steps % 7];
}

// '1'..'9' and 'a'..'e' (10..14) are scale degrees, '-' holds the note before, '.' is a rest,
// '|' and spaces only help reading.
int degreeOf(char c) {
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'e') return 10 + (c - 'a');
    return 0;
}

struct Tune {
    const char* name;
    int key;           // MIDI note of degree 1 of the melody
    double bpm;
    std::vector<int> chords;  // the root degree of each bar's chord
    std::string_view melody;
    Wave lead;
    bool staccato;        // short, bouncy melody notes
    bool eighthBass;      // a bass note on every eighth instead of every other beat
    bool offbeatHats;     // a soft tick between the beats
};

void writeMelody(SoundCanvas& canvas, const Tune& tune, double step) {
    int degree = 0;
    double start = 0;
    int length = 0;
    const auto flush = [&] {
        if (degree > 0 && length > 0) {
            const double seconds = step * length * (tune.staccato ? 0.6 : 0.95);
            canvas.add({.start = start, .length = seconds, .frequency = SoundCanvas::midiToHz(degreeToMidi(tune.key, degree)),
                        .amplitude = 0.32f, .wave = tune.lead, .envelope = {0.01f, 0.12f, 0.55f, 0.06f},
                        .vibratoRate = 5, .vibratoDepth = tune.staccato ? 0.f : 0.004f, .overtone = 0.15f});
        }
        degree = 0;
        length = 0;
    };
    int index = 0;
    for (char c : tune.melody) {
        if (c == '|' || c == ' ') continue;
        if (c == '-') {
            if (degree > 0) ++length;
        } else {
            flush();
            degree = degreeOf(c);
            start = index * step;
            length = degree > 0 ? 1 : 0;
        }
        ++index;
    }
    flush();
}

void writeAccompaniment(SoundCanvas& canvas, const Tune& tune, double beat) {
    const double bar = beat * kBeatsPerBar;
    for (std::size_t b = 0; b < tune.chords.size(); ++b) {
        const double barStart = bar * double(b);
        const int root = tune.chords[b];
        // Bass, two octaves below the melody's key.
        const int bassNotes = tune.eighthBass ? kBeatsPerBar * kStepsPerBeat : 2;
        const double bassStep = bar / bassNotes;
        for (int n = 0; n < bassNotes; ++n) {
            const int degree = (tune.eighthBass && n % 2 == 1) ? root + 4 : root;
            canvas.add({.start = barStart + n * bassStep, .length = bassStep * 0.85,
                        .frequency = SoundCanvas::midiToHz(degreeToMidi(tune.key - 24, degree)), .amplitude = 0.3f,
                        .wave = Wave::Triangle, .envelope = {0.005f, 0.1f, 0.6f, 0.05f}});
        }
        // The chord, quietly, as a broken chord on each beat.
        for (int beatIndex = 0; beatIndex < kBeatsPerBar; ++beatIndex) {
            const int degree = root + 2 * (beatIndex % 3);
            canvas.add({.start = barStart + beatIndex * beat, .length = beat * 0.9,
                        .frequency = SoundCanvas::midiToHz(degreeToMidi(tune.key - 12, degree)), .amplitude = 0.12f,
                        .envelope = {0.02f, 0.2f, 0.4f, 0.1f}});
        }
        // The beat: a soft kick on 1 and 3, ticks between beats.
        for (int beatIndex = 0; beatIndex < kBeatsPerBar; beatIndex += 2)
            canvas.add({.start = barStart + beatIndex * beat, .length = 0.18, .frequency = 120, .endFrequency = 48,
                        .amplitude = 0.3f, .envelope = {0.001f, 0.15f, 0, 0.03f}});
        if (tune.offbeatHats)
            for (int beatIndex = 0; beatIndex < kBeatsPerBar; ++beatIndex)
                canvas.add({.start = barStart + (beatIndex + 0.5) * beat, .length = 0.03, .amplitude = 0.08f,
                            .wave = Wave::Noise, .envelope = {0.001f, 0.02f, 0, 0.01f}});
    }
}

// The second song of each kind, so that the music changes from one visit to the next.
Tune secondTuneFor(MusicLoop loop) {
    switch (loop) {
        case MusicLoop::Main:
            // Warm, in G: 8 bars at 124, about 15.5 seconds.
            return {"MainMusic2", 67, 124, {1, 6, 4, 5, 1, 6, 2, 5},
                    "5-3-1-3-|6-5-3---|4-6-8-6-|5-4-3---|5-6-8-a-|8-6-5-3-|2-4-6-4-|5---2---",
                    Wave::Sine, false, false, true};
        case MusicLoop::Gameplay:
            // Bouncy, in A: 8 bars at 152, about 12.6 seconds.
            return {"GameplayMusic2", 69, 152, {1, 5, 6, 4, 1, 5, 4, 5},
                    "1.1.3.5.|5.4.3.2.|3.5.6.8.|6.4.6.4.|5.5.8.5.|7.7.9.7.|8.6.4.6.|5.4.3.2.",
                    Wave::Triangle, true, true, true};
        case MusicLoop::FindIt:
            // Tiptoeing, in B flat: 8 bars at 132, about 14.5 seconds.
            return {"FindItMusic2", 70, 132, {1, 6, 2, 5, 1, 6, 4, 5},
                    "5..3.5..|6..8.6..|2..4.6..|7..5.2..|5..8.5..|3..6.8..|6.4.6.8.|7---5---",
                    Wave::Triangle, true, false, true};
    }
    return {"Music", 72, 120, {1}, "1", Wave::Sine, false, false, false};
}

Tune tuneFor(MusicLoop loop, int song) {
    if (song == 1) return secondTuneFor(loop);
    switch (loop) {
        case MusicLoop::Main:
            // Gentle, in C: 8 bars at 120 beats a minute, 16 seconds.
            return {"MainMusic", 72, 120, {1, 5, 6, 4, 1, 5, 4, 5},
                    "3-5-8-5-|7-6-5---|6-8-a-8-|6-5-4---|3-4-5-8-|9-8-7-5-|6-8-6-4-|5---2---",
                    Wave::Sine, false, false, false};
        case MusicLoop::Gameplay:
            // Busy, in D: 8 bars at 144, about 13.3 seconds.
            return {"GameplayMusic", 74, 144, {1, 4, 5, 4, 1, 4, 5, 5},
                    "1.3.5.8.|6.6.5.4.|5.7.9.7.|6.5.4.2.|1.3.5.8.|a.9.8.6.|5.5.7.9.|8.7.6.5.",
                    Wave::Triangle, true, true, true};
        case MusicLoop::FindIt:
            // Curious, in F: 8 bars at 128, 15 seconds.
            return {"FindItMusic", 77, 128, {6, 4, 1, 5, 6, 4, 1, 5},
                    "3..5.6..|4..6.8..|5..3.1..|2..5.7..|6..8.a..|9..8.6..|5.6.5.3.|2---5---",
                    Wave::Sine, true, false, true};
    }
    return {"Music", 72, 120, {1}, "1", Wave::Sine, false, false, false};
}

}  // namespace

std::shared_ptr<engine::AudioClip> makeMusic(MusicLoop loop, int song) {
    const Tune tune = tuneFor(loop, song);
    const double beat = 60.0 / tune.bpm;
    const double seconds = beat * kBeatsPerBar * double(tune.chords.size());
    // A song is written out only when it is first played: synthesising every song at start
    // took most of the start-up, and a headless run never plays one.
    const auto write = [tune, beat, seconds, loop, song] {
        SoundCanvas canvas(seconds, 11 + static_cast<std::uint32_t>(loop) + 7 * static_cast<std::uint32_t>(song));
        writeAccompaniment(canvas, tune, beat);
        writeMelody(canvas, tune, beat / kStepsPerBeat);
        return canvas.finish(0.7f);
    };
    return std::make_shared<engine::AudioClip>(std::string("SoundBank/") + tune.name, SoundCanvas::samplesFor(seconds),
                                               SoundCanvas::kSampleRate, write);
}

}  // namespace content
