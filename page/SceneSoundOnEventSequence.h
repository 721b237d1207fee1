#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "page/RefList.h"

// Plays the next sound of its sequence whenever an animation event or UI control calls
// PlaySoundFromSequence(), starting over after the last.
class SceneSoundOnEventSequence : public engine::Component {
public:
    RefList<engine::AudioSource> soundSequence;
    bool turnOffPrevious = false;
    int arrayIndex = 0;
    bool randomPitch = false;
    float minPitch = 0.9f;
    float maxPitch = 1.1f;
    bool turnOffOnDisable = false;

    void onEnable() override;
    void onDisable() override;

    void PlaySoundFromSequence();
};
