#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "zombies/PumpkinZombiesSaveData.h"

class GameEngineLayerHandler;
class TranslatorScript;

// Keeps the zombie game's record and its file, puts the best time on the page and ends a run at
// the 25th hit, choosing the game-over heading.
class ZombieGameManager : public engine::Component {
public:
    static constexpr const char* kFileName = "/pumpkinZombiesSaveData.json";
    static constexpr const char* kNewHighScoreKey = "NewHighScore";
    static constexpr const char* kGameOverKey = "GameOver";

    PumpkinZombiesSaveData score;
    std::string saveDataPath;
    engine::Ref<GameEngineLayerHandler> GameManager;
    engine::Ref<TranslatorScript> TransScript;

    void onWake() override;
    void onEnable() override;

    // A file that is not a readable record counts as no file: the game starts without a record.
    void Load();
    void Save();
    void SetScores();
    void GameOver();
};
