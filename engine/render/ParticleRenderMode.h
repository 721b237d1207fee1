#pragma once

namespace engine {

// How a particle system's particles are drawn: quads that face the camera, or quads lying flat
// in the world's x-z plane (on the page, like a blob shadow).
enum class ParticleRenderMode { Billboard, HorizontalBillboard };

}  // namespace engine
