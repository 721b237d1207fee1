#pragma once

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "page/RefList.h"

// Shows particle effect objects and starts their systems on call; stopping lets the particles
// already emitted live out.
class SceneParticleEnableAndDisableScript : public engine::Component {
public:
    RefList<engine::SceneObject> particles;
    RefList<engine::ParticleSystem> systems;

    void onEnable() override;

    void EnableParticles();
    void DisableParticles();
};
