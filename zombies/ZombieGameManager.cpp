/*
 * Reads the best time when enabled and passes it to GameManager, then at game over compares the
 * run's time with it, lower being better, and writes `score` back.
 */
#include "zombies/ZombieGameManager.h"

#include "engine/core/Engine.h"
#include "engine/io/RecordFile.h"
#include "localization/TranslatorScript.h"
#include "zombies/GameEngineLayerHandler.h"

void ZombieGameManager::onWake() {
    // Load and Save both depend on this path; kFileName brings the slash that joins it to the
    // folder.
    saveDataPath = engine().persistentDataPath() + kFileName;
}

void ZombieGameManager::onEnable() {
    Load();
    SetScores();
}

void ZombieGameManager::Load() {
    // `kFileName + 1` skips the leading slash, giving "pumpkinZombiesSaveData.json".
    score = engine::RecordFile::load<PumpkinZombiesSaveData>(saveDataPath, kFileName + 1, log(),
                                                             "playing without a best time")
                .record.value_or(PumpkinZombiesSaveData{});
}

void ZombieGameManager::Save() {
    engine::RecordFile::save(saveDataPath, kFileName + 1, engine::toJsonText(score, false), log());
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
    // A stored zero means no record yet: without that test a first run of 40 would fail 40 <= 0
    // and not be kept.
    if (newRecord) {
        score.highScore = runTime;
        if (GameManager) GameManager->highScore = runTime;
    }
    // The heading shows the key's text when the game-over window switches it on.
    if (TransScript) TransScript->plaintextKey = newRecord ? kNewHighScoreKey : kGameOverKey;
    // A slower run writes the old record again unchanged.
    Save();
    if (GameManager) GameManager->GameOver();
}
