#pragma once

#include <memory>

namespace engine {
class Engine;
class Texture;
}  // namespace engine

namespace content {

// The sky behind "Dario's Adventure": a soft blue gradient, a few clouds and rolling hills along
// the bottom. Its left and right edges meet, so tiles of it laid side by side show no seam. Made
// once per engine instance and shared.
std::shared_ptr<engine::Texture> platformerSkyTexture(engine::Engine& engine);

}  // namespace content
