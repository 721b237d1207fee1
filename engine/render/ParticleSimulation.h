#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/render/ComponentList.h"

namespace engine {

class Engine;
class ParticleSystem;

// Advances every enabled particle system in the late update, on scaled time.
class ParticleSimulation : public EngineSystem {
public:
    explicit ParticleSimulation(Engine& engine) : engine_(engine) {}

    void add(ParticleSystem& system);
    void remove(ParticleSystem& system);
    void lateUpdate() override;

private:
    Engine& engine_;
    ComponentList<ParticleSystem> systems_;
};

}  // namespace engine
