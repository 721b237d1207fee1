/*
 * Enabling hides both lists and rewinds them; after that each call shows the entry at its list's
 * index and steps on, wrapping from the last to 0.
 */
#include "page/SceneParticleEnableScript.h"

void SceneParticleEnableScript::onEnable() {
    index = 0;
    indexTwo = 0;
    setAllActive(particles, false);
    setAllActive(particlesTwo, false);
}

void SceneParticleEnableScript::EnableParticles() {
    if (particles.empty()) return;
    index = clampToList(index, particles.size());
    // An unset entry shows nothing but still uses up its turn.
    if (auto& entry = particles[static_cast<std::size_t>(index)]) entry->setActive(true);
    index = nextInCycle(index, particles.size());
}

void SceneParticleEnableScript::EnableParticlesTwo() {
    if (particlesTwo.empty()) return;
    indexTwo = clampToList(indexTwo, particlesTwo.size());
    if (auto& entry = particlesTwo[static_cast<std::size_t>(indexTwo)]) {
        entry->setActive(false);
        entry->setActive(true);
    }
    indexTwo = nextInCycle(indexTwo, particlesTwo.size());
}
