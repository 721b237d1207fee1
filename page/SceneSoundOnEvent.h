#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "page/RefList.h"

// Plays and stops a group of sounds for a page's animation events and UI controls, optionally
// fading them in, fading them out and giving them a fresh random pitch on every play.
class SceneSoundOnEvent : public engine::Component {
public:
    RefList<engine::AudioSource> soundArray;
    bool fadeOnPlay = false;
    bool fadeOnStop = false;
    float fadeLength = 0;
    bool randomPitch = false;
    float minPitch = 0.9f;
    float maxPitch = 1.1f;

    void onDisable() override;

    void PlaySound();
    void StopSound();

    // Ramps every source from `start` to `end` over `length` seconds of game time, then sets `end`
    // (and stops them when asked). The step is sized for 30 frames a second.
    engine::Routine FadeSound(float start, float end, float length, bool stopAtEnd);

private:
    // The fade-out of a stop: each source from its own level to silence, then stopped and put
    // back to that level, so the next fade-in has the right volume to rise to.
    engine::Routine FadeOutAndStop();
    void beginFadeOut();
    // Ends a fade-out that is under way: every source stopped (when asked) and back at its level.
    void endFadeOut(bool stopSources);
    bool fadeInRunning();

    std::vector<engine::RoutineHandle> fadeIns_;
    float fadeInTarget_ = 0;
    engine::RoutineHandle fadeOut_;
    bool fadingOut_ = false;
    std::vector<float> levelsBeforeStop_;  // one per entry of soundArray while fading out
};
