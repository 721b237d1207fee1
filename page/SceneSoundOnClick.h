#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "page/RefList.h"

// Plays all its sounds when its object is tapped, optionally pausing the object's idle sounds
// and bringing them back after a wait.
class SceneSoundOnClick : public engine::Component {
public:
    RefList<engine::AudioSource> soundArray;
    bool pauseIdleOnClick = false;
    bool restartIdleAfterSfx = false;
    RefList<engine::AudioSource> idleArray;
    bool pauseTimeIsSfxLength = false;
    float idlePauseTime = 0;
    // Kept for the scenes that set them: a set `fadeSounds` silences taps, `fadeTime` is unused.
    bool fadeSounds = false;
    float fadeTime = 0;

    void onEnable() override;
    void onTap() override;

    engine::Routine RestartIdleSound();
};
