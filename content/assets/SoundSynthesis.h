#pragma once

#include <memory>

#include "content/assets/SoundBank.h"

namespace content {

// The recipes behind the sound bank, without its cache: every call makes a new clip.
std::shared_ptr<engine::AudioClip> makeTapSound(TapSound sound);
std::shared_ptr<engine::AudioClip> makeJingle();
std::shared_ptr<engine::AudioClip> makeMusic(MusicLoop loop, int song = 0);

}  // namespace content
