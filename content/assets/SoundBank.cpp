/*
 * Hands out the game's sounds, making each on its first request and sharing it afterwards through
 * the engine's Resources. The public functions pair a name with a recipe, and cached() runs the
 * recipe only when that name is not yet stored. The name alone identifies a clip, so two sounds
 * given the same name would share whichever was made first.
 */
#include "content/assets/SoundBank.h"

#include <functional>

#include "content/assets/SoundSynthesis.h"
#include "engine/core/Engine.h"
#include "engine/render/Resources.h"

namespace content {

namespace {

std::shared_ptr<engine::AudioClip> cached(engine::Engine& engine, const std::string& name,
                                          const std::function<std::shared_ptr<engine::AudioClip>()>& make) {
    const std::string key = "SoundBank/" + name;
    auto& resources = engine.system<engine::Resources>();
    if (auto clip = resources.load<engine::AudioClip>(key)) return clip;
    auto clip = make();
    resources.add(key, clip);
    return clip;
}

}  // namespace

std::string soundName(TapSound sound) {
    switch (sound) {
        case TapSound::Boing: return "Boing";
        case TapSound::Pop: return "Pop";
        case TapSound::Chime: return "Chime";
        case TapSound::Squeak: return "Squeak";
        case TapSound::Drum: return "Drum";
        case TapSound::Whistle: return "Whistle";
        case TapSound::Splash: return "Splash";
        case TapSound::Ding: return "Ding";
        case TapSound::Honk: return "Honk";
        case TapSound::TickTock: return "TickTock";
        case TapSound::Hoot: return "Hoot";
        case TapSound::Buzz: return "Buzz";
    }
    // Reached only by a value outside the enum; all such values share this one name.
    return "Unknown";
}

std::string musicName(MusicLoop loop, int song) {
    // The first song carries no number and the next one starts at 2: song 0 of Main is
    // "MainMusic", song 1 is "MainMusic2". These match the names the tunes give their clips.
    const std::string number = song > 0 ? std::to_string(song + 1) : "";
    switch (loop) {
        case MusicLoop::Main: return "MainMusic" + number;
        case MusicLoop::Gameplay: return "GameplayMusic" + number;
        case MusicLoop::FindIt: return "FindItMusic" + number;
    }
    return "Unknown";
}

std::shared_ptr<engine::AudioClip> tapSound(engine::Engine& engine, TapSound sound) {
    return cached(engine, soundName(sound), [sound] { return makeTapSound(sound); });
}

std::shared_ptr<engine::AudioClip> jingle(engine::Engine& engine) { return cached(engine, "Jingle", makeJingle); }

// Caching a song is cheap, since makeMusic returns a clip whose samples are written when it is
// first played.
std::shared_ptr<engine::AudioClip> music(engine::Engine& engine, MusicLoop loop, int song) {
    return cached(engine, musicName(loop, song), [loop, song] { return makeMusic(loop, song); });
}

std::vector<std::shared_ptr<engine::AudioClip>> musicSongs(engine::Engine& engine, MusicLoop loop) {
    std::vector<std::shared_ptr<engine::AudioClip>> songs;
    // Songs go in by number, so an index in the result is also the song number that music() takes.
    // Repeated calls return the same shared clips in a new vector.
    for (int song = 0; song < kSongsPerMusicLoop; ++song) songs.push_back(music(engine, loop, song));
    return songs;
}

}  // namespace content
