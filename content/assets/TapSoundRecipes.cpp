// Recipes for the short sounds that page figures make when tapped.
#include <cmath>

#include "content/assets/SoundCanvas.h"
#include "content/assets/SoundSynthesis.h"

namespace content {

namespace {

using Note = SoundCanvas::Note;
using Wave = SoundCanvas::Wave;
using Envelope = SoundCanvas::Envelope;

// Struck sounds: quick attack, a long fall, no hold.
constexpr Envelope kStruck{0.002f, 0.9f, 0.0f, 0.05f};
// Falls quickly to a third of its level and holds there, for short notes in a run.
constexpr Envelope kPlucked{0.003f, 0.15f, 0.35f, 0.08f};
// The slower attack softens the start, and the high sustain keeps the tone up like a breath.
constexpr Envelope kBlown{0.03f, 0.05f, 0.8f, 0.08f};

void boing(SoundCanvas& c) {
    // A spring: a rising pitch that wobbles and settles.
    c.add({.start = 0, .length = 0.5, .frequency = 150, .endFrequency = 420, .amplitude = 0.7f, .wave = Wave::Triangle,
           .envelope = {0.004f, 0.4f, 0.2f, 0.1f}, .vibratoRate = 14, .vibratoDepth = 0.12f});
}

// The pitch drops from 950 to 260 within 0.09 seconds, too fast to be heard as a tune.
void pop(SoundCanvas& c) {
    c.add({.start = 0, .length = 0.09, .frequency = 950, .endFrequency = 260, .amplitude = 0.8f,
           .envelope = {0.001f, 0.06f, 0.1f, 0.02f}});
    // A burst of noise 15 milliseconds long gives the pop its hard start.
    c.add({.start = 0, .length = 0.015, .amplitude = 0.4f, .wave = Wave::Noise, .envelope = {0.0005f, 0.01f, 0, 0.004f}});
}

// Two struck notes, the second 7 semitones higher and 0.09 seconds later. It ends at 1.09, within
// the 1.2 seconds that makeTapSound() gives this recipe.
void chime(SoundCanvas& c) {
    c.add({.start = 0, .length = 1.1, .frequency = SoundCanvas::midiToHz(88), .amplitude = 0.5f,
           .envelope = kStruck, .overtone = 0.3f});
    c.add({.start = 0.09, .length = 1.0, .frequency = SoundCanvas::midiToHz(95), .amplitude = 0.4f,
           .envelope = kStruck, .overtone = 0.25f});
}

// A fast upward glide; 30 wobbles a second over 0.22 seconds make it tremble rather than sing.
void squeak(SoundCanvas& c) {
    c.add({.start = 0, .length = 0.22, .frequency = 1100, .endFrequency = 1900, .amplitude = 0.6f,
           .envelope = {0.01f, 0.05f, 0.7f, 0.05f}, .vibratoRate = 30, .vibratoDepth = 0.03f});
}

// The skin is a sine falling from 170 to 52, and the short noise on top is the stick's hit.
void drum(SoundCanvas& c) {
    c.add({.start = 0, .length = 0.35, .frequency = 170, .endFrequency = 52, .amplitude = 0.9f,
           .envelope = {0.001f, 0.3f, 0.0f, 0.04f}});
    c.add({.start = 0, .length = 0.04, .amplitude = 0.35f, .wave = Wave::Noise, .envelope = {0.0005f, 0.03f, 0, 0.01f}});
}

// Up, then down. The second note starts at 0.2, at the pitch where the first ends, and overlaps
// its last 0.02 seconds so the whistle does not break off between them.
void whistle(SoundCanvas& c) {
    c.add({.start = 0, .length = 0.22, .frequency = 1400, .endFrequency = 2300, .amplitude = 0.5f, .envelope = kBlown,
           .vibratoRate = 7, .vibratoDepth = 0.01f});
    c.add({.start = 0.2, .length = 0.35, .frequency = 2300, .endFrequency = 1200, .amplitude = 0.5f, .envelope = kBlown,
           .vibratoRate = 7, .vibratoDepth = 0.015f});
}

void splash(SoundCanvas& c) {
    c.add({.start = 0, .length = 0.65, .amplitude = 0.7f, .wave = Wave::Noise, .envelope = {0.01f, 0.5f, 0.05f, 0.1f}});
    // Droplets: small rising blips after the splash.
    const double drops[] = {0.12, 0.2, 0.31, 0.42};
    // Each droplet starts and ends higher than the one before: for i = 2 it glides from 1000 to
    // 1900.
    for (int i = 0; i < 4; ++i)
        c.add({.start = drops[i], .length = 0.05, .frequency = 700.f + 150.f * float(i), .endFrequency = 1500.f + 200.f * float(i),
               .amplitude = 0.35f, .envelope = {0.002f, 0.03f, 0.2f, 0.01f}});
}

// The second note lies an octave below the first and is quieter, which gives the bell some body.
void ding(SoundCanvas& c) {
    c.add({.start = 0, .length = 0.9, .frequency = SoundCanvas::midiToHz(93), .amplitude = 0.55f, .envelope = kStruck,
           .overtone = 0.4f});
    c.add({.start = 0, .length = 0.9, .frequency = SoundCanvas::midiToHz(81), .amplitude = 0.25f,
           .wave = Wave::Triangle, .envelope = kStruck});
}

// Two blasts of two notes 4 semitones apart. Each lasts 0.32 seconds, so 0.08 seconds of silence
// part them and the last ends at 0.72 of the clip's 0.75.
void honk(SoundCanvas& c) {
    for (double start : {0.0, 0.4})
        for (int midi : {63, 67})
            c.add({.start = start, .length = 0.32, .frequency = SoundCanvas::midiToHz(midi), .amplitude = 0.4f,
                   .wave = Wave::Square, .envelope = {0.01f, 0.05f, 0.8f, 0.05f}});
}

void tickTock(SoundCanvas& c) {
    // One second of a clock, so it loops as an idle sound.
    c.add({.start = 0, .length = 0.03, .frequency = 2400, .amplitude = 0.5f, .wave = Wave::Triangle,
           .envelope = {0.001f, 0.02f, 0, 0.005f}});
    // The lower tock falls at exactly half the clip, so the beat stays even across the loop's
    // seam.
    c.add({.start = 0.5, .length = 0.03, .frequency = 1800, .amplitude = 0.45f, .wave = Wave::Triangle,
           .envelope = {0.001f, 0.02f, 0, 0.005f}});
}

// A short hoot and a longer one, with 0.12 seconds of silence between them; the second ends at
// 0.87 of 0.9.
void hoot(SoundCanvas& c) {
    c.add({.start = 0, .length = 0.3, .frequency = 400, .endFrequency = 370, .amplitude = 0.6f, .envelope = kBlown,
           .vibratoRate = 5, .vibratoDepth = 0.01f});
    c.add({.start = 0.42, .length = 0.45, .frequency = 392, .endFrequency = 350, .amplitude = 0.6f,
           .envelope = kBlown, .vibratoRate = 5, .vibratoDepth = 0.01f});
}

// The square wave gives the rasp, and the vibrato moves the pitch 6 percent either way, 9 times a
// second.
void buzz(SoundCanvas& c) {
    c.add({.start = 0, .length = 0.6, .frequency = 190, .endFrequency = 230, .amplitude = 0.35f, .wave = Wave::Square,
           .envelope = {0.03f, 0.1f, 0.8f, 0.1f}, .vibratoRate = 9, .vibratoDepth = 0.06f});
}

}  // namespace

// Picks a length and a writer for the sound and wraps them in a clip that makes its samples on
// demand. The length must reach the end of the recipe's last note, since the canvas cuts off what
// runs past it. The clip's sample count and the canvas both come from recipe.seconds, so they
// agree.
std::shared_ptr<engine::AudioClip> makeTapSound(TapSound sound) {
    struct Recipe {
        double seconds;
        void (*write)(SoundCanvas&);
    };
    const Recipe recipe = [sound]() -> Recipe {
        switch (sound) {
            case TapSound::Boing: return {0.5, boing};
            case TapSound::Pop: return {0.12, pop};
            case TapSound::Chime: return {1.2, chime};
            case TapSound::Squeak: return {0.25, squeak};
            case TapSound::Drum: return {0.4, drum};
            case TapSound::Whistle: return {0.6, whistle};
            case TapSound::Splash: return {0.7, splash};
            case TapSound::Ding: return {0.9, ding};
            case TapSound::Honk: return {0.75, honk};
            case TapSound::TickTock: return {1.0, tickTock};
            case TapSound::Hoot: return {0.9, hoot};
            case TapSound::Buzz: return {0.6, buzz};
        }
        // A value outside the enum gets a short silent clip; the null writer is checked for before
        // the call.
        return {0.1, nullptr};
    }();
    // Written out when first played, like the music: most pages' sounds are never played in a run.
    return std::make_shared<engine::AudioClip>("SoundBank/" + soundName(sound), SoundCanvas::samplesFor(recipe.seconds),
                                               SoundCanvas::kSampleRate, [recipe, sound] {
                                                   // The callback runs after this function has
                                                   // returned, so recipe and sound are captured by
                                                   // value. Each sound has its own fixed noise seed, so
                                                   // it comes out the same every time.
                                                   SoundCanvas canvas(recipe.seconds, 7 + static_cast<std::uint32_t>(sound));
                                                   if (recipe.write) recipe.write(canvas);
                                                   // The loudest sample is scaled to 0.8, so amplitudes
                                                   // in a recipe only set the balance between its own
                                                   // notes. Halving them all would change nothing.
                                                   return canvas.finish();
                                               });
}

// Unlike the tap sounds, the samples are made here, before the clip is returned.
std::shared_ptr<engine::AudioClip> makeJingle() {
    // Up the major chord and a ringing top note.
    SoundCanvas canvas(1.4);
    const int notes[] = {72, 76, 79, 84};
    // Notes start 0.13 seconds apart and the first three last 0.3, so they overlap. The last
    // starts at 0.39 and rings until 1.34, just inside the canvas of 1.4.
    for (int i = 0; i < 4; ++i)
        canvas.add({.start = 0.13 * i, .length = i == 3 ? 0.95 : 0.3, .frequency = SoundCanvas::midiToHz(notes[i]),
                    .amplitude = 0.5f, .envelope = i == 3 ? kStruck : kPlucked, .overtone = 0.3f});
    // A quiet lower note that starts and ends with the top one and fills out the final chord.
    canvas.add({.start = 0.39, .length = 0.95, .frequency = SoundCanvas::midiToHz(76), .amplitude = 0.25f,
                .wave = Wave::Triangle, .envelope = kStruck});
    return std::make_shared<engine::AudioClip>("SoundBank/Jingle", canvas.finish(), SoundCanvas::kSampleRate);
}

}  // namespace content
