/*
 * Switches the panels of the game overlay and passes times between the board, the labels and the
 * stopwatch. A round goes from StartRoundUI through StartStopWatch to DisplayWinUI, with
 * PauseRound and ResumeRound in between as a pair that hides and restores panels. Panels, labels
 * and the stopwatch may each be absent, in which case the step for them is skipped.
 */
#include "matchit/MatchItUI.h"

#include "engine/core/Log.h"
#include "matchit/MatchItNames.h"
#include "matchit/Stopwatch.h"

namespace {
void show(const engine::Ref<engine::SceneObject>& panel, bool shown) {
    if (panel) panel->setActive(shown);
}

bool isUp(const engine::Ref<engine::SceneObject>& panel) {
    return panel && panel->activeSelf();
}
}  // namespace

void MatchItUI::onEnable() {
    // Forgets a pause that was never resumed, so a later ResumeRound cannot bring back a panel
    // from it.
    preGameBeforePause_ = false;
    wonBeforePause_ = false;
    show(preGame, true);
    show(pauseUI, false);
    show(wonUI, false);
}

void MatchItUI::DisplayBestTime(const std::string& bestTimeString) {
    if (bestTimeDisplayText) bestTimeDisplayText->text = bestTimeString;
    if (bestTimeWindowText) bestTimeWindowText->text = bestTimeString;
}

void MatchItUI::StartRoundUI() {
    show(preGame, false);
    show(topBar, true);
    show(pauseUI, false);
    show(wonUI, false);
    if (countDown) countDown->CountDown();
    // The watch is only set back here; the board starts it when the countdown is over.
    ResetStopWatch();
}

void MatchItUI::PauseRound() {
    // Both states must be read before the panels are hidden below, or the pause would remember
    // them as down.
    preGameBeforePause_ = isUp(preGame);
    wonBeforePause_ = isUp(wonUI);
    show(preGame, false);
    show(pauseUI, true);
    show(wonUI, false);
}

void MatchItUI::ResumeRound() {
    show(pauseUI, false);
    if (preGameBeforePause_) show(preGame, true);
    if (wonBeforePause_) show(wonUI, true);
    // Cleared so that each pause restores its panels once.
    preGameBeforePause_ = false;
    wonBeforePause_ = false;
}

void MatchItUI::DisplayWinUI(const std::string& currentTime, bool newHigh) {
    if (endRoundTimeText) endRoundTimeText->text = currentTime;
    // Only the key: the heading translates itself when the win panel comes up.
    if (GameOverText)
        GameOverText->ChangePlaintextKey(newHigh ? matchit_names::kNewHighScoreKey
                                                 : matchit_names::kCongratulationsKey);
    show(wonUI, true);
    show(pauseUI, false);
    show(preGame, false);
    show(topBar, false);
}

void MatchItUI::StartStopWatch() {
    if (Stopwatch* watch = stopwatch()) watch->StartWatch();
}

void MatchItUI::StopStopWatch() {
    if (Stopwatch* watch = stopwatch()) watch->StopWatch();
}

void MatchItUI::ResetStopWatch() {
    log().info("Attempted time reset");
    if (Stopwatch* watch = stopwatch()) watch->ResetTime();
}

std::string MatchItUI::ReturnCurrentTimeString() const {
    const Stopwatch* watch = stopwatch();
    // Without a stopwatch the text is that of zero time, matching the 0 from
    // ReturnCurrentTimeFloat.
    return watch ? watch->watchString : Stopwatch::timeText(0, 0);
}

float MatchItUI::ReturnCurrentTimeFloat() const {
    const Stopwatch* watch = stopwatch();
    return watch ? watch->totalTime : 0;
}

// Searches below each direct child in turn and takes the first match, hidden objects included. The
// search runs anew on each call, and nullptr means there is no stopwatch.
Stopwatch* MatchItUI::stopwatch() const {
    // The stopwatch sits in the top bar, which is hidden outside a game.
    for (engine::SceneObject* child : object().children())
        if (Stopwatch* watch = child->getComponentInChildren<Stopwatch>(true)) return watch;
    return nullptr;
}
