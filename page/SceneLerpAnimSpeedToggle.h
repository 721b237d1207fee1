#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "page/RefList.h"

// Alternate taps ramp its animators' speed and its sounds' pitch to the target and back again.
class SceneLerpAnimSpeedToggle : public engine::Component {
public:
    RefList<engine::Animator> anim;
    float startSpeed = 1;
    float targetSpeed = 0;
    RefList<engine::AudioSource> soundEffect;
    float startPitch = 1;
    float targetPitch = 0;
    float transitionTime = 1;
    float waitBeforeTimeChange = 0;
    int clickCount = 0;

    void onEnable() override;
    void onTap() override;

    engine::Routine LerpTime(float start, float end, float durationTime, float waitTime);
    engine::Routine LerpPitch(float start, float end, float durationTime, float waitTime);
};
