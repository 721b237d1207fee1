#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "localization/TranslatorScript.h"
#include "matchit/CountDownUIScript.h"

class Stopwatch;

// The Divaz-Iz screen overlay: which panel is up, the best and finished times, the countdown and
// the stopwatch (the first one among the display's children).
class MatchItUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> preGame;
    engine::Ref<engine::SceneObject> pauseUI;
    engine::Ref<engine::SceneObject> wonUI;
    engine::Ref<engine::SceneObject> topBar;
    engine::Ref<engine::Label> bestTimeDisplayText;
    engine::Ref<engine::Label> bestTimeWindowText;
    engine::Ref<engine::Label> endRoundTimeText;
    engine::Ref<TranslatorScript> GameOverText;
    engine::Ref<CountDownUIScript> countDown;

    void onEnable() override;

    void DisplayBestTime(const std::string& bestTimeString);
    void StartRoundUI();
    void PauseRound();
    void ResumeRound();
    void DisplayWinUI(const std::string& currentTime, bool newHigh);
    void StartStopWatch();
    void StopStopWatch();
    void ResetStopWatch();
    std::string ReturnCurrentTimeString() const;
    float ReturnCurrentTimeFloat() const;

private:
    Stopwatch* stopwatch() const;

    // The panels a pause hid, put back when the game resumes: a pause before a game or after a
    // win returns to the pre-game or win panel.
    bool preGameBeforePause_ = false;
    bool wonBeforePause_ = false;
};
