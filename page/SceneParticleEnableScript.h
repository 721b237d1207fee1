#pragma once

#include "engine/core/Component.h"
#include "page/RefList.h"

// Shows particle effect objects one per call, in turn. The first list leaves a showing effect
// alone; the second restarts it by hiding and showing it again.
class SceneParticleEnableScript : public engine::Component {
public:
    RefList<engine::SceneObject> particles;
    RefList<engine::SceneObject> particlesTwo;
    int index = 0;
    int indexTwo = 0;

    void onEnable() override;

    void EnableParticles();
    void EnableParticlesTwo();
};
