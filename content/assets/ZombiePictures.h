#pragma once

#include <memory>

namespace engine {
class Engine;
class Sprite;
}  // namespace engine

// The pictures of the zombie page, painted in code in the book's style (bright fills, black ink
// outlines) on a see-through background. Each is made once per engine instance.
namespace content {

// How many looks the pumpkin zombies come in.
inline constexpr int kZombieLooks = 3;

// A pumpkin zombie walking to the right, arms out, standing on the sprite's bottom edge.
std::shared_ptr<engine::Sprite> pumpkinZombieSprite(engine::Engine& engine, int look);
// A heart for the lives display.
std::shared_ptr<engine::Sprite> heartSprite(engine::Engine& engine);
// A small jack-o'-lantern for the hit counter.
std::shared_ptr<engine::Sprite> pumpkinIconSprite(engine::Engine& engine);

}  // namespace content
