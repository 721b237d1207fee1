#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

// The party-favour page's own sounds, made in code: a favour that popped before anyone caught it,
// and the sad little tune at the end of a game without a new best.
namespace content {

std::shared_ptr<engine::AudioClip> makeMissedPopSound();
std::shared_ptr<engine::AudioClip> makeGameOverTune();

}  // namespace content
