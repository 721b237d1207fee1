/*
 * Each tap starts two independent routines, one for animator speed and one for sound pitch. Both
 * use the same three durations, which keeps them in step, and each phase is awaited before the
 * next begins.
 */
#include "page/SceneLerpAnimSpeedOnClick.h"

#include "page/ValueRamp.h"

void SceneLerpAnimSpeedOnClick::onEnable() {
    setAllValues<AnimatorSpeed>(anim, startSpeed);
    setAllValues<SourcePitch>(soundEffect, startPitch);
}

void SceneLerpAnimSpeedOnClick::onTap() {
    startRoutine(LerpBackForth(startSpeed, targetSpeed));
    startRoutine(LerpPitchBackForth(startPitch, targetPitch));
}

engine::Routine SceneLerpAnimSpeedOnClick::LerpBackForth(float start, float end) {
    // With the default values, speed goes from 1 to 0 over one second, holds for 0 seconds, then
    // returns to 1 over another second.
    co_await LerpTime(start, end, transitionTimeIn);
    co_await engine::seconds(timeAtTargetSpeed);
    co_await LerpTime(end, start, transitionTimeOut);
}

engine::Routine SceneLerpAnimSpeedOnClick::LerpPitchBackForth(float start, float end) {
    co_await LerpPitch(start, end, transitionTimeIn);
    co_await engine::seconds(timeAtTargetSpeed);
    co_await LerpPitch(end, start, transitionTimeOut);
}

engine::Routine SceneLerpAnimSpeedOnClick::LerpTime(float start, float end, float durationTime) {
    return rampValues<AnimatorSpeed>(time(), anim, start, end, durationTime);
}

engine::Routine SceneLerpAnimSpeedOnClick::LerpPitch(float start, float end, float durationTime) {
    return rampValues<SourcePitch>(time(), soundEffect, start, end, durationTime);
}
