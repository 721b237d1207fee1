/*
 * Each list has its own index, which playInTurn() takes by reference, so click and idle sounds
 * advance independently; enabling rewinds both.
 */
#include "page/SceneSoundEffectManager.h"

void SceneSoundEffectManager::onEnable() {
    clickArrayIndex = 0;
    idleArrayIndex = 0;
}

void SceneSoundEffectManager::PlaySound() { playInTurn(clickSounds, clickArrayIndex); }

void SceneSoundEffectManager::PlayIdle() { playInTurn(idleSounds, idleArrayIndex); }

// Goes through the whole list because earlier idle sounds may overlap; the index stays, so
// PlayIdle() continues the order.
void SceneSoundEffectManager::StopIdle() {
    forEachLive(idleSounds, [](engine::AudioSource& s) {
        if (s.isPlaying()) s.stop();
    });
}

void SceneSoundEffectManager::playInTurn(const RefList<engine::AudioSource>& sounds, int& index) {
    if (sounds.empty()) return;
    index = clampToList(index, sounds.size());
    if (auto& entry = sounds[static_cast<std::size_t>(index)]) entry->play();
    index = nextInCycle(index, sounds.size());
}
