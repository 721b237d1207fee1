/*
 * Synthesises two short clips from notes laid on a SoundCanvas. Each function sets the canvas
 * length in seconds, adds its notes at their start times, and hands the canvas to finished(),
 * which renders it into a named clip. Nothing is cached here, so each call synthesises a new clip.
 */
#include "content/assets/PartyPopperSounds.h"

#include "content/assets/SoundCanvas.h"

namespace content {

namespace {

using Wave = SoundCanvas::Wave;

std::shared_ptr<engine::AudioClip> finished(const char* name, const SoundCanvas& canvas) {
    return std::make_shared<engine::AudioClip>(name, canvas.finish(), SoundCanvas::kSampleRate);
}

}  // namespace

std::shared_ptr<engine::AudioClip> makeMissedPopSound() {
    // A soft, sagging "pfff": air leaving a favour that nobody caught.
    SoundCanvas c(0.45, 11);
    // The pitch slides from 420 down to 90 for the sag, while the noise below adds the air. Both
    // end before the canvas does at 0.45 seconds.
    c.add({.start = 0,
           .length = 0.4,
           .frequency = 420,
           .endFrequency = 90,
           .amplitude = 0.5f,
           .wave = Wave::Triangle,
           .envelope = {0.005f, 0.3f, 0.2f, 0.08f}});
    c.add({.start = 0,
           .length = 0.3,
           .amplitude = 0.3f,
           .wave = Wave::Noise,
           .envelope = {0.002f, 0.25f, 0.1f, 0.05f}});
    return finished("PartyPopper/MissedPop", c);
}

std::shared_ptr<engine::AudioClip> makeGameOverTune() {
    // Three falling notes and a long wobbling last one.
    SoundCanvas c(1.9, 12);
    const int notes[] = {67, 66, 65};
    // Notes start at 0, 0.32 and 0.64 and last 0.3, leaving a gap of 0.02 between them.
    for (int i = 0; i < 3; ++i)
        c.add({.start = 0.32 * i,
               .length = 0.3,
               .frequency = SoundCanvas::midiToHz(notes[i]),
               .amplitude = 0.5f,
               .wave = Wave::Square,
               .envelope = {0.01f, 0.08f, 0.6f, 0.06f}});
    // Starts at 3 * 0.32, so it keeps the beat, and ends at 1.86, inside the 1.9 second canvas.
    // Keep that margin when changing lengths.
    c.add({.start = 0.96,
           .length = 0.9,
           .frequency = SoundCanvas::midiToHz(64),
           .endFrequency = SoundCanvas::midiToHz(62),
           .amplitude = 0.5f,
           .wave = Wave::Square,
           .envelope = {0.01f, 0.1f, 0.6f, 0.2f},
           .vibratoRate = 6,
           .vibratoDepth = 0.03f});
    return finished("PartyPopper/GameOver", c);
}

}  // namespace content
