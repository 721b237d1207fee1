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
    return "Unknown";
}

std::string musicName(MusicLoop loop) {
    switch (loop) {
        case MusicLoop::Main: return "MainMusic";
        case MusicLoop::Gameplay: return "GameplayMusic";
        case MusicLoop::FindIt: return "FindItMusic";
    }
    return "Unknown";
}

std::shared_ptr<engine::AudioClip> tapSound(engine::Engine& engine, TapSound sound) {
    return cached(engine, soundName(sound), [sound] { return makeTapSound(sound); });
}

std::shared_ptr<engine::AudioClip> jingle(engine::Engine& engine) { return cached(engine, "Jingle", makeJingle); }

std::shared_ptr<engine::AudioClip> music(engine::Engine& engine, MusicLoop loop) {
    return cached(engine, musicName(loop), [loop] { return makeMusic(loop); });
}

}  // namespace content
