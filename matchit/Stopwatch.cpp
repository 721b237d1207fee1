/*
 * Turns the level's clock into a running minutes-and-seconds text: StartWatch notes the clock's
 * reading, each update while playing subtracts it and redraws, and ResetTime zeroes the display.
 */
#include "matchit/Stopwatch.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/NumberFormat.h"

std::string Stopwatch::timeText(float minutes, float seconds) {
    return engine::NumberFormat::format(minutes, "0") + ":" + engine::NumberFormat::format(seconds, "00");
}

std::string Stopwatch::timeTextOf(float seconds) {
    // Truncating both parts keeps the seconds from showing as 60: 119.7 gives 1 and 59, so "1:59".
    return timeText(std::trunc(seconds / 60), std::trunc(std::fmod(seconds, 60.f)));
}

void Stopwatch::StartWatch() {
    startTime = static_cast<float>(time().timeSinceLevelLoad());
    // A new game's time starts from nothing, even for a win read before the watch's next frame.
    totalTime = 0;
    playing = true;
}

void Stopwatch::StopWatch() {
    playing = false;
    // Leaves totalTime alone, so the last measured time can still be read after the stop.
    ResetTime();
}

void Stopwatch::ResetTime() {
    minutesOnly = 0;
    playing = false;
    secondsOnly = 0;
    DisplayWatch();
}

void Stopwatch::DisplayWatch() {
    watchString = timeText(minutesOnly, secondsOnly);
    if (watchText) watchText->text = watchString;
}

void Stopwatch::onEnable() {
    ResetTime();
    DisplayWatch();
}

void Stopwatch::onUpdate() {
    if (!playing) return;
    const float elapsed = static_cast<float>(time().timeSinceLevelLoad()) - startTime;
    minutesOnly = std::trunc(elapsed / 60);
    secondsOnly = std::trunc(std::fmod(elapsed, 60.f));
    totalTime = elapsed;
    DisplayWatch();
}
