#pragma once

#include <memory>

namespace engine {
class AudioClip;
class Engine;
}  // namespace engine

// The zombie page's sounds, made in code once per engine instance.
namespace content {

// A low, gurgling "braaains" groan; the zombie plays it at a random pitch when hit.
std::shared_ptr<engine::AudioClip> zombieGrunt(engine::Engine& engine);
// The opening of the page's ambience: a spooky organ chord and a gust, played once.
std::shared_ptr<engine::AudioClip> zombieAmbienceOpening(engine::Engine& engine);
// The ambience that follows, seamless when looped: wind, crickets and a slow, low pulse.
std::shared_ptr<engine::AudioClip> zombieAmbienceLoop(engine::Engine& engine);

}  // namespace content
