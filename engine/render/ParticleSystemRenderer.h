#pragma once

#include "engine/render/ParticleRenderMode.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the particle system on its object with its first material: the material's texture
// (none: a soft round dot), its colour times its "_TintColor", and its blend mode. Particle
// sizes follow the object's scale (x across, y or z along, as the quads lie), so scaling the
// object scales what it draws. Without this renderer a particle system draws soft dots.
class ParticleSystemRenderer : public Renderer {
public:
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
};

}  // namespace engine
