#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class Label;
class SceneObject;
}  // namespace engine

// The zombie page's game layer: its start menu, heads-up display, pause and game-over windows,
// the run's points, lives and time, the best score on show and the page's ambience. The zombies
// add points and end the run through it; the page's buttons start, pause, resume and reset it.
// A run is scored by its time (lowest is best) or by lives, as the page sets it up.
class GameEngineLayerHandler : public engine::Component {
public:
    // The counter's total: the run ends at this many hits.
    static constexpr const char* kPointsGoalSuffix = "/25";

    static bool isPaused;

    engine::Ref<engine::SceneObject> life1;
    engine::Ref<engine::SceneObject> life2;
    engine::Ref<engine::SceneObject> life3;
    int lives = 0;
    int points = 0;
    float highScore = 0;
    engine::Ref<engine::Label> pointsDisplay;
    engine::Ref<engine::Label> highScoreDisplay;
    engine::Ref<engine::Label> gameOverScoreValue;
    engine::Ref<engine::Label> gameOverBestValue;
    engine::Ref<engine::Label> timerText;
    engine::Ref<engine::SceneObject> hamburgerButton;
    engine::Ref<engine::SceneObject> gameInitMenu;
    engine::Ref<engine::SceneObject> gameOverWindow;
    engine::Ref<engine::SceneObject> pauseWindow;
    engine::Ref<engine::SceneObject> heartsWindow;
    engine::Ref<engine::SceneObject> timerWindow;
    bool usesTimer = false;
    bool timeIsScore = false;
    bool isPlaying = false;
    bool isCounting = false;
    std::vector<std::shared_ptr<engine::AudioClip>> gameAmbience;
    engine::Ref<engine::AudioSource> ambientSounds;
    float timeValue = 0;
    float startTime = 0;

    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void BeginGame();
    void Pause();
    void Unpause();
    void ResetGame();
    void UpdatePoints();
    void UpdateLives();
    void GameOver();
    void TransformHighScore();
    void UpdateHighScore();

    engine::Routine Countdown();
    engine::Routine MusicPlayer();

private:
    void showScoreWindow();
    void setPointsText(const std::string& text);
    float gameTime() const;

    engine::RoutineHandle countdownRoutine_;
    engine::RoutineHandle musicRoutine_;
};
