#pragma once

#include <cmath>
#include <functional>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "page/GameTime.h"
#include "page/RefList.h"

// The value that a ramp drives on each of its targets.
struct AnimatorSpeed {
    using Target = engine::Animator;
    static float& of(engine::Animator& animator) { return animator.speed; }
};
struct SourcePitch {
    using Target = engine::AudioSource;
    static float& of(engine::AudioSource& source) { return source.pitch; }
};

template <class Value>
void setAllValues(const RefList<typename Value::Target>& targets, float value) {
    forEachLive(targets, [value](typename Value::Target& t) { Value::of(t) = value; });
}

// Moves the value of every target from `start` towards `end` by a fixed step per frame until
// `durationTime` seconds of game time have passed since the first step, then sets `end` exactly,
// runs `alsoAtEnd`, waits one more frame and ends. The step is sized from the duration of the frame
// the ramp starts in, so a changing frame rate bends the line but never misses the end.
// With `waitTime` the first change waits that long; the ramp's clock has already started, so the
// wait eats into the ramp.
template <class Value>
engine::Routine rampValues(const engine::Time& time, const RefList<typename Value::Target>& targets, float start,
                           float end, float durationTime, std::optional<float> waitTime = std::nullopt,
                           std::function<void()> alsoAtEnd = {}) {
    const double startTime = time.time();
    const float increment =
        durationTime > 0 ? std::fabs(start - end) * static_cast<float>(time.deltaTime()) / durationTime : 0;
    const float step = start > end ? -increment : start < end ? increment : 0;
    if (waitTime) co_await engine::seconds(*waitTime);
    while (stillBefore(time.time(), startTime + durationTime)) {
        forEachLive(targets, [step](typename Value::Target& t) { Value::of(t) += step; });
        co_await engine::nextFrame();
    }
    setAllValues<Value>(targets, end);
    if (alsoAtEnd) alsoAtEnd();
    co_await engine::nextFrame();
}
