/*
 * Works on two separate lists, objects to show and systems to play.
 */
#include "page/SceneParticleEnableAndDisableScript.h"

void SceneParticleEnableAndDisableScript::onEnable() { setAllActive(particles, false); }

void SceneParticleEnableAndDisableScript::EnableParticles() {
    setAllActive(particles, true);
    forEachLive(systems, [](engine::ParticleSystem& s) { s.play(); });
}

void SceneParticleEnableAndDisableScript::DisableParticles() {
    // The objects stay active here, so particles already out can finish.
    forEachLive(systems, [](engine::ParticleSystem& s) { s.stop(); });
}
