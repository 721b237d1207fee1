#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

// A label that shows the game time since it was started, as minutes and two-digit seconds. It
// runs on scaled time, so it stands still while the game is paused.
class Stopwatch : public engine::Component {
public:
    float startTime = 0;  // seconds since the scene was loaded, scaled
    bool playing = false;
    engine::Ref<engine::Label> watchText;
    float secondsOnly = 0;
    float minutesOnly = 0;
    float totalTime = 0;  // unrounded seconds
    std::string watchString;

    // "0:07", "1:05", "75:00": whole minutes, then the seconds of the minute with two digits.
    static std::string timeText(float minutes, float seconds);
    // The same for a number of seconds, as the watch shows them once that many have passed.
    static std::string timeTextOf(float seconds);

    void StartWatch();
    void StopWatch();
    void ResetTime();
    void DisplayWatch();

    void onEnable() override;
    void onUpdate() override;
};
