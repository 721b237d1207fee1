#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

namespace engine {
class Engine;
}

// The Divaz-Iz tiles' pictures and the board's sounds, all made in code. Each is made the first
// time an engine instance asks for it and shared from then on (under "MatchIt/<name>").
namespace content {

enum class MatchItSound { Barnaby, GameWon, HighScore, MatchFound, WrongMatch };

// Type 0 is Principal Barnaby; types 1 to 12 are the pictures that pair up.
inline constexpr int kMatchItPictureCount = 13;

std::shared_ptr<engine::Texture> matchItPicture(engine::Engine& engine, int type);
// The tiles' common back.
std::shared_ptr<engine::Texture> matchItBack(engine::Engine& engine);
std::shared_ptr<engine::AudioClip> matchItSound(engine::Engine& engine, MatchItSound sound);

// The recipes behind the cache: every call makes a new one.
std::shared_ptr<engine::Texture> makeMatchItPicture(int type);
std::shared_ptr<engine::Texture> makeMatchItBack();
std::shared_ptr<engine::AudioClip> makeMatchItSound(MatchItSound sound);

}  // namespace content
