/*
 * Builds the sounds out of synthesised notes and hands them out as audio clips kept in the
 * engine's Resources. Each public function pairs a cache name with a recipe that fills a
 * SoundCanvas; cachedClip returns the stored clip or makes one that holds the recipe and calls it
 * when samples are needed. Asking for a clip is therefore cheap, and the recipes depend on nothing
 * but their own constants.
 */
#include "content/assets/ZombieSounds.h"

#include <functional>
#include <string>

#include "content/assets/SoundCanvas.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/render/Resources.h"

namespace content {

namespace {

using Note = SoundCanvas::Note;
using Wave = SoundCanvas::Wave;

std::shared_ptr<engine::AudioClip> cachedClip(engine::Engine& engine, const std::string& name,
                                              const std::function<SoundCanvas()>& make) {
    // The key is both the Resources entry and the clip's own name, and a hit ignores the recipe.
    // The lambda below copies make, since the reference may be to a temporary that is gone by the
    // time the samples are wanted.
    const std::string key = "SoundBank/" + name;
    auto& resources = engine.system<engine::Resources>();
    if (auto clip = resources.load<engine::AudioClip>(key)) return clip;
    // Written out when first played (or its length first asked for), not while the page is built.
    auto clip = std::make_shared<engine::AudioClip>(key, SoundCanvas::kSampleRate, [make] { return make().finish(); });
    resources.add(key, clip);
    return clip;
}

SoundCanvas grunt() {
    // The canvas lasts 0.7 seconds, and the notes end at 0.65, 0.62 and 0.5, so each finishes
    // inside it. Lengthening a note means checking this number.
    SoundCanvas c(0.7, 7);
    // Two wobbling, falling growls a fifth apart and a breath of noise.
    c.add({.start = 0,
           .length = 0.65,
           .frequency = 140,
           .endFrequency = 90,
           .amplitude = 0.6f,
           .wave = Wave::Square,
           .envelope = {0.03f, 0.2f, 0.6f, 0.15f},
           .vibratoRate = 11,
           .vibratoDepth = 0.06f});
    // Starts at 210 against 140, a ratio of 3 to 2. Its slower vibrato, 7 against 11, keeps the
    // two wobbles from moving in step.
    c.add({.start = 0.02,
           .length = 0.6,
           .frequency = 210,
           .endFrequency = 130,
           .amplitude = 0.3f,
           .wave = Wave::Triangle,
           .envelope = {0.03f, 0.2f, 0.5f, 0.15f},
           .vibratoRate = 7,
           .vibratoDepth = 0.04f});
    c.add({.start = 0,
           .length = 0.5,
           .amplitude = 0.12f,
           .wave = Wave::Noise,
           .envelope = {0.02f, 0.2f, 0.3f, 0.1f}});
    return c;
}

SoundCanvas opening() {
    // The chord ends at 3.6 and the noise at 3.8, both inside the 4 seconds.
    SoundCanvas c(4.0, 13);
    // A minor organ chord that swells and fades, over a rising gust.
    for (const int midi : {45, 48, 52, 57})
        c.add({.start = 0,
               .length = 3.6,
               .frequency = SoundCanvas::midiToHz(midi),
               .amplitude = 0.25f,
               .wave = Wave::Triangle,
               .envelope = {0.6f, 0.8f, 0.7f, 1.2f},
               .vibratoRate = 5,
               .vibratoDepth = 0.006f,
               .overtone = 0.3f});
    c.add({.start = 0,
           .length = 3.8,
           .amplitude = 0.12f,
           .wave = Wave::Noise,
           .envelope = {1.5f, 1.0f, 0.5f, 1.2f}});
    return c;
}

SoundCanvas loop() {
    constexpr double kSeconds = 8;
    SoundCanvas c(kSeconds, 21);
    // Whole notes that end before the loop does, so its seam is quiet.
    c.add({.start = 0,
           .length = kSeconds,
           .amplitude = 0.08f,
           .wave = Wave::Noise,
           .envelope = {1.0f, 1.0f, 0.8f, 1.0f}});
    // One pulse a second. Beats 3 and 7 play note 36 and the others 33, a lift of three semitones
    // at the end of each group of four. The last pulse runs from 7 to 7.5.
    for (int beat = 0; beat < 8; ++beat)
        c.add({.start = beat * 1.0,
               .length = 0.5,
               .frequency = SoundCanvas::midiToHz(beat % 4 == 3 ? 36 : 33),
               .amplitude = 0.3f,
               .envelope = {0.02f, 0.3f, 0.2f, 0.15f}});
    // The chirps are 0.6 seconds apart, so they drift against the one second pulse. The last
    // starts at 0.3 + 11 * 0.6 = 6.9 and ends at 6.98, well before the seam; a few more would run
    // past it.
    for (int chirp = 0; chirp < 12; ++chirp)
        c.add({.start = 0.3 + chirp * 0.6,
               .length = 0.08,
               .frequency = 4200,
               .amplitude = 0.05f,
               .envelope = {0.005f, 0.03f, 0.4f, 0.02f},
               .vibratoRate = 60,
               .vibratoDepth = 0.03f});
    return c;
}

}  // namespace

std::shared_ptr<engine::AudioClip> zombieGrunt(engine::Engine& engine) {
    return cachedClip(engine, "ZombieGrunt", grunt);
}

std::shared_ptr<engine::AudioClip> zombieAmbienceOpening(engine::Engine& engine) {
    return cachedClip(engine, "ZombieAmbienceOpening", opening);
}

std::shared_ptr<engine::AudioClip> zombieAmbienceLoop(engine::Engine& engine) {
    return cachedClip(engine, "ZombieAmbienceLoop", loop);
}

}  // namespace content
