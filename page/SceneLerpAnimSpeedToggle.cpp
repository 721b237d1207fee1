#include "page/SceneLerpAnimSpeedToggle.h"

#include "page/ValueRamp.h"

namespace {
// The count starts over here; being even, the alternation carries on unbroken.
constexpr int kClickCountWrap = 1000;
}  // namespace

void SceneLerpAnimSpeedToggle::onEnable() {
    setAllValues<AnimatorSpeed>(anim, startSpeed);
    // The sounds start at the speed value: with the usual start values of 1 both are the same.
    setAllValues<SourcePitch>(soundEffect, startSpeed);
    clickCount = 0;
}

void SceneLerpAnimSpeedToggle::onTap() {
    const int c = clickCount++;
    if (c % 2 == 0) {
        startRoutine(LerpTime(startSpeed, targetSpeed, transitionTime, waitBeforeTimeChange));
        startRoutine(LerpPitch(startPitch, targetPitch, transitionTime, waitBeforeTimeChange));
    } else {
        startRoutine(LerpTime(targetSpeed, startSpeed, transitionTime, 0));
        startRoutine(LerpPitch(targetPitch, startPitch, transitionTime, 0));
    }
    if (clickCount >= kClickCountWrap) clickCount = 0;
}

engine::Routine SceneLerpAnimSpeedToggle::LerpTime(float start, float end, float durationTime, float waitTime) {
    // At its end the speed ramp also sets the sound paired with each animator; the pitch ramp,
    // started after it, then lands every sound on its own end value.
    auto pairedSounds = [this, end] {
        for (std::size_t i = 0; i < anim.size() && i < soundEffect.size(); ++i)
            if (soundEffect[i]) soundEffect[i]->pitch = end;
    };
    return rampValues<AnimatorSpeed>(time(), anim, start, end, durationTime, waitTime, pairedSounds);
}

engine::Routine SceneLerpAnimSpeedToggle::LerpPitch(float start, float end, float durationTime, float waitTime) {
    return rampValues<SourcePitch>(time(), soundEffect, start, end, durationTime, waitTime);
}
