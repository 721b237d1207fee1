/*
 * Turns the game time since the scene was loaded into the label's minutes and seconds. StartWatch
 * sets startTime and playing; from then on each onUpdate measures the time since startTime, splits
 * it and redraws the label. While playing is false the label keeps its last text.
 */
#include "zombies/GameStopwatch.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/NumberFormat.h"
#include "engine/ui/Label.h"

namespace {

// Format "00": at least two digits.
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string watchFace(int minutes, int seconds) {
    return twoDigits(minutes) + ":" + twoDigits(seconds);
}

}  // namespace

float GameStopwatch::Stopwatch::now() const {
    return static_cast<float>(time().timeSinceLevelLoad());
}

void GameStopwatch::Stopwatch::show(const std::string& text) {
    if (watchText) watchText->text = text;
}

void GameStopwatch::Stopwatch::onStart() {
    watchText = getComponent<engine::Label>();
    DisplayWatch();
}

void GameStopwatch::Stopwatch::onUpdate() {
    if (!playing) return;
    minutesOnly = static_cast<int>(MinuteSincePlay());
    secondsOnly = static_cast<int>(SecondSincePlay());
    totalTime = TimeSincePlayInSeconds();
    DisplayWatch();
}

void GameStopwatch::Stopwatch::DisplayWatch() {
    watchString = watchFace(minutesOnly, secondsOnly);
    show(watchString);
}

void GameStopwatch::Stopwatch::StartWatch() {
    if (paused) {
        paused = false;
        // Moves the start back by the time already run: at 50 s with 20 s in timeAtPause,
        // startTime becomes 30 and the watch goes on from 00:20.
        startTime = now() - timeAtPause;
    } else {
        startTime = now();
    }
    triggerStart = false;
    playing = true;
}

void GameStopwatch::Stopwatch::StopWatch() {
    paused = false;
    playing = false;
    triggerStop = false;
    ResetTime();
}

// Clears the shown figures but not startTime, so on a playing watch the next update would bring
// the running time back; StopWatch therefore clears playing first.
void GameStopwatch::Stopwatch::ResetTime() {
    minutesOnly = 0;
    secondsOnly = 0;
    show(watchFace(minutesOnly, secondsOnly));
}

// Pausing is left to the game time itself, which stands still while the game is paused.
void GameStopwatch::Stopwatch::PauseWatch() {}

float GameStopwatch::Stopwatch::MinuteSincePlay() const {
    return std::trunc(TimeSincePlayInSeconds() / 60);
}

float GameStopwatch::Stopwatch::SecondSincePlay() const {
    // 187.9 s gives 3 whole minutes and 7 seconds, "03:07". Minutes have no hour to carry into:
    // 3725 s shows "62:05".
    return std::trunc(std::fmod(TimeSincePlayInSeconds(), 60.f));
}

float GameStopwatch::Stopwatch::TimeSincePlayInSeconds() const {
    return now() - startTime;
}
