#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "page/RefList.h"

// Plays the next sound of its sequence on each tap, starting over after the last.
class SceneSoundOnClickSequence : public engine::Component {
public:
    RefList<engine::AudioSource> soundSequence;
    bool turnOffPrevious = false;
    int arrayIndex = 0;

    void onEnable() override;
    void onTap() override;
};
