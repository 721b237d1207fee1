#include "engine/render/ParticleSimulation.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void ParticleSimulation::add(ParticleSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.emplace_back(system);
}

void ParticleSimulation::remove(ParticleSystem& system) {
    std::erase_if(systems_, [&](const Ref<ParticleSystem>& r) { return r.get() == &system; });
}

void ParticleSimulation::lateUpdate() {
    std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return !r; });
    const double dt = engine_.time().deltaTime();
    const auto current = systems_;
    for (const Ref<ParticleSystem>& system : current)
        if (system && system->isActiveAndEnabled()) system->simulate(dt);
}

}  // namespace engine
