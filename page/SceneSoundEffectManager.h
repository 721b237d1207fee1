#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "page/RefList.h"

// Plays click and idle sounds one per call, each list in turn, for a page's animation events and
// UI controls. It has no tap handler of its own.
class SceneSoundEffectManager : public engine::Component {
public:
    RefList<engine::AudioSource> clickSounds;
    RefList<engine::AudioSource> idleSounds;
    int clickArrayIndex = 0;
    int idleArrayIndex = 0;

    void onEnable() override;

    void PlaySound();
    void PlayIdle();
    void StopIdle();

private:
    // Starts the entry at `index` (an earlier entry that still plays goes on) and moves on.
    static void playInTurn(const RefList<engine::AudioSource>& sounds, int& index);
};
