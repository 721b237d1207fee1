/*
 * Declares the state of a favour round and the calls that move it between the start menu, play,
 * pause and game over. Points and lives are plain public fields, so writing to one does not by
 * itself refresh the label or hearts that show it. The running count in points is kept apart from
 * the saved record in score, which holds only the best score.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "partypopper/PieSaveData.h"

namespace engine {
class AudioSource;
class Label;
}  // namespace engine
class PieEmitter;
class TranslatorScript;

// The party-favour game's controller: start menu, "Get Ready"/"Go!" banner, points, lives and
// their hearts, pause and game-over windows, and the best score in pieSaveData.json. The favours
// themselves change `points` and `lives` and call back into DisplayScore and UpdateLives.
class GameManagePie : public engine::Component {
public:
    // In the data folder; the name carries its leading "/".
    static constexpr const char* kFileName = "/pieSaveData.json";
    // Matches the three heart references life1 to life3; a larger number would leave lives without
    // a heart to show them.
    static constexpr int kStartLives = 3;
    static constexpr const char* kGetReadyKey = "GetReady";
    static constexpr const char* kGoKey = "Go";
    static constexpr const char* kEmptyKey = "Empty";
    static constexpr const char* kGameOverKey = "GameOver";
    static constexpr const char* kNewHighScoreKey = "NewHighScore";

    PieSaveData score;
    std::string saveDataPath;
    int lives = kStartLives;
    int points = 0;
    engine::Ref<engine::Label> pointsDisplay;
    engine::Ref<engine::Label> highScoreDisplay;
    engine::Ref<TranslatorScript> readyGoText;
    engine::Ref<engine::SceneObject> gameInitMenu;
    engine::Ref<engine::SceneObject> gameOverWindow;
    engine::Ref<engine::SceneObject> pauseWindow;
    engine::Ref<engine::SceneObject> hamburgerButton;
    engine::Ref<engine::SceneObject> life1;
    engine::Ref<engine::SceneObject> life2;
    engine::Ref<engine::SceneObject> life3;
    engine::Ref<TranslatorScript> gameOverText;
    engine::Ref<engine::Label> gameOverScoreValue;
    engine::Ref<engine::Label> gameOverBestValue;
    bool isPlaying = false;
    bool isPaused = false;
    // The emitter has an isPlaying flag of its own, and LaunchPie and ChooseLaunchPoint read that
    // one, so setting this class's isPlaying does not by itself start or stop the launches.
    engine::Ref<PieEmitter> PieEmitterScript;
    std::vector<engine::Ref<engine::SceneObject>> pieParticleEmitters;
    engine::Ref<engine::AudioSource> sucessPopSound;
    engine::Ref<engine::AudioSource> missedPopSound;
    engine::Ref<engine::AudioSource> hitBarnabySound;
    engine::Ref<engine::AudioSource> hitHeartSound;
    engine::Ref<engine::AudioSource> highScoreSound;
    engine::Ref<engine::AudioSource> gameOverSound;

    void onWake() override;
    void onEnable() override;
    void onDisable() override;

    void GameInitializer();
    void ResetGame();
    void Pause();
    void Resume();
    void GameOver();
    void UpdateLives();
    void DisplayScore();
    void AddScore();
    void UpdateHighScore();
    void ResetScore();
    void PopAllPies();
    // Calling this only yields the routine; like Launch in LaunchPie, it is meant to be handed to
    // startRoutine.
    engine::Routine Restarter();
    void Load();
    void Save();

private:
    void setLaunching(bool launching) const;
    void stopLaunchers() const;
    void showBanner(const char* key) const;
    void destroyAllTagged(std::string_view tag);
};
