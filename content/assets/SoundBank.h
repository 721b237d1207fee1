#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
class Engine;
}

namespace content {

// The sounds of the page scenes and the app's music, all made in code. Each clip is made the
// first time an engine instance asks for it and shared from then on (kept in that instance's
// resources under "SoundBank/<name>").

enum class TapSound { Boing, Pop, Chime, Squeak, Drum, Whistle, Splash, Ding, Honk, TickTock, Hoot, Buzz };
inline constexpr TapSound kAllTapSounds[] = {
    TapSound::Boing,  TapSound::Pop,  TapSound::Chime, TapSound::Squeak,   TapSound::Drum, TapSound::Whistle,
    TapSound::Splash, TapSound::Ding, TapSound::Honk,  TapSound::TickTock, TapSound::Hoot, TapSound::Buzz};

enum class MusicLoop { Main, Gameplay, FindIt };
inline constexpr MusicLoop kAllMusicLoops[] = {MusicLoop::Main, MusicLoop::Gameplay, MusicLoop::FindIt};

std::string soundName(TapSound sound);
inline constexpr int kSongsPerMusicLoop = 2;  // songs of each kind of music

std::string musicName(MusicLoop loop, int song = 0);

std::shared_ptr<engine::AudioClip> tapSound(engine::Engine& engine, TapSound sound);
// A short bright fanfare of a few notes (a find, a reward).
std::shared_ptr<engine::AudioClip> jingle(engine::Engine& engine);
// One song of a kind of music (0 to kSongsPerMusicLoop - 1); songs repeat seamlessly when played
// with loop set.
std::shared_ptr<engine::AudioClip> music(engine::Engine& engine, MusicLoop loop, int song = 0);
// Every song of a kind, in order.
std::vector<std::shared_ptr<engine::AudioClip>> musicSongs(engine::Engine& engine, MusicLoop loop);

}  // namespace content
