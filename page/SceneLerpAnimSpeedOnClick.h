#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "page/RefList.h"

// A tap slows (or speeds) its animators and the pitch of its sounds to a target, holds there,
// and brings them back. Taps during a cycle start cycles that add their steps to it.
class SceneLerpAnimSpeedOnClick : public engine::Component {
public:
    RefList<engine::Animator> anim;
    float startSpeed = 1;
    float targetSpeed = 0;
    RefList<engine::AudioSource> soundEffect;
    float startPitch = 1;
    float targetPitch = 0;
    float transitionTimeIn = 1;
    float timeAtTargetSpeed = 0;
    float transitionTimeOut = 1;

    void onEnable() override;
    void onTap() override;

    engine::Routine LerpBackForth(float start, float end);
    engine::Routine LerpPitchBackForth(float start, float end);
    engine::Routine LerpTime(float start, float end, float durationTime);
    engine::Routine LerpPitch(float start, float end, float durationTime);
};
