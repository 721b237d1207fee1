/*
 * Steps the joined particle systems once per late update, walking a snapshot and checking each
 * again, since one step may disable a system further on.
 */
#include "engine/render/ParticleSimulation.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void ParticleSimulation::add(ParticleSystem& system) { systems_.add(system); }

void ParticleSimulation::remove(ParticleSystem& system) { systems_.remove(system); }

void ParticleSimulation::lateUpdate() {
    const double dt = engine_.time().deltaTime();
    for (ParticleSystem* system : systems_.snapshot())
        if (system->isActiveAndEnabled()) system->simulate(dt);
}

}  // namespace engine
