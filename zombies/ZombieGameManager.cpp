/*
 * Reads the record whenever the component is enabled and hands it to GameManager for display. At
 * the end of a run it compares the run's time with the record, saves, and passes the game over on.
 * onWake has to build the path before Load uses it.
 */
#include "zombies/ZombieGameManager.h"

#include "engine/core/Engine.h"
#include "engine/io/FileAccess.h"
#include "localization/TranslatorScript.h"
#include "zombies/GameEngineLayerHandler.h"

void ZombieGameManager::onWake() {
    saveDataPath = engine().persistentDataPath() + kFileName;
}

void ZombieGameManager::onEnable() {
    Load();
    SetScores();
}

void ZombieGameManager::Load() {
    // Starting from a fresh record means a missing or unreadable file leaves highScore at 0, which
    // GameOver takes as no record yet.
    score = PumpkinZombiesSaveData();
    if (!engine::FileAccess::exists(saveDataPath)) return;
    const std::optional<std::string> text = engine::FileAccess::readAll(saveDataPath);
    std::optional<PumpkinZombiesSaveData> stored =
        text ? engine::fromJsonText<PumpkinZombiesSaveData>(*text) : std::nullopt;
    if (stored)
        score = *stored;
    else
        log().warning(saveDataPath + " is not a zombie record; playing without a best time");
}

void ZombieGameManager::Save() {
    if (!engine::FileAccess::writeAll(saveDataPath, engine::toJsonText(score, false)))
        log().warning("Could not write " + saveDataPath + "; the best time on disk stays as it was");
}

void ZombieGameManager::SetScores() {
    if (!GameManager) return;
    GameManager->highScore = score.highScore;
    GameManager->TransformHighScore();
}

void ZombieGameManager::GameOver() {
    const float runTime = GameManager ? GameManager->timeValue : 0;
    // A time equal to the record counts as a new record too.
    const bool newRecord = runTime <= score.highScore || score.highScore == 0;
    // With a record of 65.4, a run of 60 replaces it and a run of 70 does not.
    if (newRecord) {
        score.highScore = runTime;
        if (GameManager) GameManager->highScore = runTime;
    }
    // The heading shows the key's text when the game-over window switches it on.
    if (TransScript) TransScript->plaintextKey = newRecord ? kNewHighScoreKey : kGameOverKey;
    Save();
    // Comes last because it opens the window, whose heading needs the key chosen above.
    if (GameManager) GameManager->GameOver();
}
