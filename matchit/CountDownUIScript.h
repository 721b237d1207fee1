#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

// The "3, 2, 1, Go!" before a Divaz-Iz game: each entry fades in while it drops onto its place,
// the last one zooms in from far too big instead. Runs on scaled time, so a pause freezes it.
class CountDownUIScript : public engine::Component {
public:
    float countDownSpeedSeconds = 1;
    float fadeDuration = 0.25f;
    int startYPosition = 850;
    int startScale = 10;
    float endScale = 0.25f;
    std::vector<std::string> countDownText;

    void onEnable() override;

    void CountDown();

    engine::Routine StartCountDownCoroutine();
    engine::Routine FadeColor(engine::Color a, engine::Color b, float duration);
    engine::Routine AnimatePositionCoroutine(int yAxis, int xAxis, float duration);
    engine::Routine AnimateScaleCoroutine(int startScaleX, float endScaleX, float duration);

    static float easeInSnapOut(float x);
    static float easeInOut(float x);
};
