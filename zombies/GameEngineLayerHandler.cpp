#include "zombies/GameEngineLayerHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Label.h"
#include "zombies/TimeText.h"

bool GameEngineLayerHandler::isPaused = false;

namespace {

const engine::StaticReset resetLayerStatics([] { GameEngineLayerHandler::isPaused = false; });

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void setText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->text = text;
}

std::string textOf(const engine::Ref<engine::Label>& label) {
    return label ? label->text : std::string();
}

}  // namespace

float GameEngineLayerHandler::gameTime() const {
    return static_cast<float>(time().time());
}

void GameEngineLayerHandler::setPointsText(const std::string& text) {
    setText(pointsDisplay, text);
}

// Timed runs show the clock, the others the hearts.
void GameEngineLayerHandler::showScoreWindow() {
    setShown(heartsWindow, !usesTimer);
    setShown(timerWindow, usesTimer);
}

void GameEngineLayerHandler::onEnable() {
    setShown(hamburgerButton, false);
    setShown(gameInitMenu, true);
    setShown(gameOverWindow, false);
    // The start menu waits with the whole app's game time stopped, even when a run was under way
    // when the page was last left.
    time().setTimeScale(0);
    isCounting = true;
    timeValue = 0;
    setText(timerText, minutesAndSecondsText(0));
    showScoreWindow();
    // A run left unfinished with the page is over: the next one counts its hits from nothing, or a
    // best time could be set with fewer than 25.
    points = 0;
    setPointsText(std::to_string(points));
}

void GameEngineLayerHandler::onStart() {
    points = 0;
    setPointsText(std::to_string(points));
    showScoreWindow();
}

void GameEngineLayerHandler::onDisable() {
    setShown(hamburgerButton, true);
    isPlaying = false;
    setShown(pauseWindow, false);
    if (gameOverWindow && gameOverWindow->activeSelf()) {
        setPointsText(std::to_string(points));
        time().setTimeScale(0);
    }
    stopRoutine(musicRoutine_);
    musicRoutine_ = {};
    // The page's routines end with its object; a layer switched off on its own stops its clock too,
    // so that the next run starts one afresh.
    stopRoutine(countdownRoutine_);
    countdownRoutine_ = {};
}

void GameEngineLayerHandler::BeginGame() {
    lives = 3;
    setShown(gameInitMenu, false);
    isPlaying = true;
    time().setTimeScale(1);
    setShown(pauseWindow, false);
    if (usesTimer) {
        // One clock per page life is enough: a second start reuses the one that runs.
        if (!engine().routines().isRunning(countdownRoutine_)) countdownRoutine_ = startRoutine(Countdown());
        startTime = gameTime();
    }
    stopRoutine(musicRoutine_);
    musicRoutine_ = startRoutine(MusicPlayer());
}

void GameEngineLayerHandler::Pause() {
    time().setTimeScale(0);
    isPaused = true;
    setShown(pauseWindow, true);
    if (ambientSounds) ambientSounds->pause();
}

void GameEngineLayerHandler::Unpause() {
    time().setTimeScale(1);
    isPaused = false;
    setShown(pauseWindow, false);
    if (ambientSounds) {
        // A paused clip goes on where it stood; a stopped one starts again.
        if (ambientSounds->isPaused())
            ambientSounds->unPause();
        else
            ambientSounds->play();
    }
}

void GameEngineLayerHandler::ResetGame() {
    points = 0;
    isPlaying = false;
    setPointsText(std::to_string(points));
    TransformHighScore();
    setShown(gameOverWindow, false);
    setShown(pauseWindow, false);
    setShown(gameInitMenu, true);
    startTime = gameTime();
}

void GameEngineLayerHandler::UpdatePoints() {
    setPointsText(std::to_string(points) + kPointsGoalSuffix);
}

void GameEngineLayerHandler::UpdateLives() {
    if (lives > 3) return;
    setShown(life1, lives >= 1);
    setShown(life2, lives >= 2);
    setShown(life3, lives >= 3);
}

void GameEngineLayerHandler::GameOver() {
    setShown(gameOverWindow, true);
    // The best line takes the label as it stands, so after a new record it still shows the best
    // from before this run; ResetGame brings the page's label up to date.
    setText(gameOverScoreValue, textOf(timerText));
    setText(gameOverBestValue, textOf(highScoreDisplay));
    points = 0;
    setPointsText(std::to_string(points));
    time().setTimeScale(0);
    stopRoutine(musicRoutine_);
    musicRoutine_ = {};
}

void GameEngineLayerHandler::TransformHighScore() {
    if (!timeIsScore) {
        setText(highScoreDisplay, engine::NumberFormat::toText(highScore));
        return;
    }
    // No record yet is a best of 0, shown as 0:00.
    setText(highScoreDisplay, minutesAndSecondsText(highScore));
}

void GameEngineLayerHandler::UpdateHighScore() {
    setText(highScoreDisplay, engine::NumberFormat::toText(highScore));
}

engine::Routine GameEngineLayerHandler::Countdown() {
    while (isCounting) {
        timeValue = gameTime() - startTime;
        setText(timerText, minutesAndSecondsText(timeValue));
        co_await engine::nextFrame();
    }
}

engine::Routine GameEngineLayerHandler::MusicPlayer() {
    if (!ambientSounds || gameAmbience.size() < 2) co_return;
    ambientSounds->clip = gameAmbience[0];
    ambientSounds->play();
    co_await engine::seconds(gameAmbience[0] ? gameAmbience[0]->length() : 0);
    ambientSounds->clip = gameAmbience[1];
    ambientSounds->play();
}
