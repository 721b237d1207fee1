#include "page/SceneSoundOnEvent.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "page/GameTime.h"
#include "page/SoundLists.h"

namespace {
// The fade step is sized for this frame rate, whatever the app runs at.
constexpr float kFadeFramesPerSecond = 30;
}  // namespace

void SceneSoundOnEvent::onDisable() {
    // A hidden page must not keep a source at a faded level.
    if (fadingOut_) endFadeOut(true);
}

void SceneSoundOnEvent::PlaySound() {
    if (fadingOut_) endFadeOut(false);
    if (randomPitch) drawPitches(soundArray, minPitch, maxPitch, random());
    playAll(soundArray);
    if (fadeOnPlay && !soundArray.empty()) {
        fadeInTarget_ = soundArray.front() ? soundArray.front()->volume() : 0;
        if (auto handle = startRoutine(FadeSound(0, fadeInTarget_, fadeLength, false))) fadeIns_.push_back(handle);
    }
}

void SceneSoundOnEvent::StopSound() {
    if (!fadeOnStop || fadeLength <= 0) {
        if (fadingOut_) endFadeOut(false);
        stopAll(soundArray);
        return;
    }
    if (!fadingOut_) beginFadeOut();
}

engine::Routine SceneSoundOnEvent::FadeSound(float start, float end, float length, bool stopAtEnd) {
    const double fadeStart = time().timeSinceLevelLoad();
    const float increment = length > 0 ? (end - start) / (length * kFadeFramesPerSecond) : 0;
    setAllVolumes(soundArray, start);
    while (stillBefore(time().timeSinceLevelLoad() - fadeStart, length)) {
        // Each source adds to its own volume, so two fades running at once both count.
        forEachLive(soundArray, [increment](engine::AudioSource& s) { s.setVolume(s.volume() + increment); });
        co_await engine::nextFrame();
    }
    setAllVolumes(soundArray, end);
    if (stopAtEnd) stopAll(soundArray);
}

void SceneSoundOnEvent::beginFadeOut() {
    // A fade-in still under way would be stopped short of its level: take the level it was heading for.
    const bool fadingIn = fadeInRunning();
    for (engine::RoutineHandle h : fadeIns_) stopRoutine(h);
    fadeIns_.clear();
    levelsBeforeStop_.clear();
    for (const auto& source : soundArray)
        levelsBeforeStop_.push_back(fadingIn ? fadeInTarget_ : source ? source->volume() : 0);
    fadingOut_ = true;
    fadeOut_ = startRoutine(FadeOutAndStop());
    // Called while its object is inactive, no fade can run: stop at once.
    if (!fadeOut_ && fadingOut_) endFadeOut(true);
}

engine::Routine SceneSoundOnEvent::FadeOutAndStop() {
    const double fadeStart = time().time();
    for (double elapsed = 0; stillBefore(elapsed, fadeLength); elapsed = time().time() - fadeStart) {
        const float remaining = 1 - static_cast<float>(elapsed / fadeLength);
        for (std::size_t i = 0; i < soundArray.size() && i < levelsBeforeStop_.size(); ++i)
            if (auto& source = soundArray[i]) source->setVolume(levelsBeforeStop_[i] * remaining);
        co_await engine::nextFrame();
    }
    endFadeOut(true);
}

void SceneSoundOnEvent::endFadeOut(bool stopSources) {
    fadingOut_ = false;
    stopRoutine(fadeOut_);
    fadeOut_ = {};
    if (stopSources) stopAll(soundArray);
    for (std::size_t i = 0; i < soundArray.size() && i < levelsBeforeStop_.size(); ++i)
        if (auto& source = soundArray[i]) source->setVolume(levelsBeforeStop_[i]);
    levelsBeforeStop_.clear();
}

bool SceneSoundOnEvent::fadeInRunning() {
    std::erase_if(fadeIns_, [this](engine::RoutineHandle h) { return !engine().routines().isRunning(h); });
    return !fadeIns_.empty();
}
