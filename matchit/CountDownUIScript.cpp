/*
 * Plays a list of text keys one after another on a single label, fading each in and out by its
 * alpha. One routine walks the list and starts the fade and movement routines beside itself, so
 * its own waits alone set the pace. Each key goes to the translator on the same object and is
 * translated at once. Entries before the last drop into place, and the last shrinks from a large
 * scale.
 */
#include "matchit/CountDownUIScript.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/TranslatorScript.h"

namespace {
constexpr engine::Color kVisible{1, 1, 1, 1};
constexpr engine::Color kHidden{1, 1, 1, 0};
}  // namespace

void CountDownUIScript::onEnable() {
    if (auto* label = getComponent<engine::Label>()) label->color = kHidden;
}

void CountDownUIScript::CountDown() {
    // The zoom of an earlier countdown leaves the object at endScale, so the scale goes back to 1
    // before the dropping entries run.
    transform().setLocalScale({1, 1, 1});
    startRoutine(StartCountDownCoroutine());
}

engine::Routine CountDownUIScript::StartCountDownCoroutine() {
    // The fade in runs inside this wait and the fade out follows it. With the defaults that is 1 -
    // 2 * 0.25 = 0.5 s plus 0.25 s, about 0.75 s for an entry.
    const float hold = countDownSpeedSeconds - 2 * fadeDuration;
    TranslatorScript* translator = getComponent<TranslatorScript>();
    for (std::size_t i = 0; i < countDownText.size(); ++i) {
        startRoutine(FadeColor(kHidden, kVisible, fadeDuration));
        if (translator) {
            translator->ChangePlaintextKey(countDownText[i]);
            translator->Translate();
        }
        if (i + 1 == countDownText.size())
            startRoutine(AnimateScaleCoroutine(startScale, endScale, fadeDuration));
        else
            startRoutine(AnimatePositionCoroutine(startYPosition, 0, fadeDuration));
        co_await engine::seconds(hold);
        startRoutine(FadeColor(kVisible, kHidden, fadeDuration));
        co_await engine::seconds(fadeDuration);
    }
    co_await engine::nextFrame();
}

engine::Routine CountDownUIScript::FadeColor(engine::Color a, engine::Color b, float duration) {
    engine::Label* label = getComponent<engine::Label>();
    const double start = time().time();
    // One fixed step per frame, taken from the frame the fade starts in (a frame in which time
    // stood still counts as one of real length). Frames in which the game is paused take no step,
    // so the fade waits with the rest of the countdown.
    const double frame = time().deltaTime() > 0 ? time().deltaTime() : time().unscaledDeltaTime();
    const auto share = static_cast<float>(frame / duration);
    // The step is start minus end and the loop subtracts it, so the colour moves from a to b. From
    // alpha 0 to 1 over 0.25 s with 0.05 s frames, the share is 0.2, the step -0.2, and alpha goes
    // 0.2, 0.4 and on to 1.
    const engine::Color step{(a.r - b.r) * share, (a.g - b.g) * share, (a.b - b.b) * share,
                             (a.a - b.a) * share};
    bool firstFrame = true;
    while (time().time() + engine::Time::kEpsilon < start + duration) {
        if (firstFrame || time().deltaTime() > 0) {
            a = {a.r - step.r, a.g - step.g, a.b - step.b, a.a - step.a};
            if (label) label->color = a;
        }
        firstFrame = false;
        co_await engine::nextFrame();
    }
    // Uneven frames can leave the steps short of the target or past it, so the end colour is set
    // outright.
    if (label) label->color = b;
    co_await engine::nextFrame();
}

engine::Routine CountDownUIScript::AnimatePositionCoroutine(int yAxis, int xAxis, float duration) {
    auto* rect = getComponent<engine::RectTransform>();
    const engine::Vec2 from{static_cast<float>(xAxis), static_cast<float>(yAxis)};
    const engine::Vec2 to{0, 0};
    const double start = time().time();
    while (time().time() - start + engine::Time::kEpsilon < duration) {
        const float t = static_cast<float>((time().time() - start) / duration);
        if (rect) rect->setAnchoredPosition(from + (to - from) * easeInSnapOut(t));
        co_await engine::nextFrame();
    }
    if (rect) rect->setAnchoredPosition(to);
    co_await engine::nextFrame();
}

engine::Routine CountDownUIScript::AnimateScaleCoroutine(int startScaleX, float endScaleX, float duration) {
    const engine::Vec3 from{static_cast<float>(startScaleX), static_cast<float>(startScaleX), 1};
    const engine::Vec3 to{endScaleX, endScaleX, endScaleX};
    const double start = time().time();
    while (time().time() - start + engine::Time::kEpsilon < duration) {
        const float t = static_cast<float>((time().time() - start) / duration);
        transform().setLocalScale(from + (to - from) * easeInSnapOut(t));
        co_await engine::nextFrame();
    }
    transform().setLocalScale(to);
    co_await engine::nextFrame();
}

// Squares the progress: slow at first, fastest on arrival. Halfway through its time, a drop from
// 850 has covered a quarter of the way and stands at 637.5.
float CountDownUIScript::easeInSnapOut(float x) {
    return x * x;
}

float CountDownUIScript::easeInOut(float x) {
    return 0.5f * std::sin(std::numbers::pi_v<float> * x - std::numbers::pi_v<float> / 2) + 0.5f;
}
