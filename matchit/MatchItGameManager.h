#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "matchit/MatchItSaveDataClass.h"
#include "matchit/MatchItTile.h"
#include "matchit/MatchItUI.h"

// The Divaz-Iz board: builds its tiles once, deals and previews the pictures for each game, judges
// the taps, punishes a tap on the principal and keeps the best time of its level.
class MatchItGameManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> hamburgerButton;
    int gameSizeWidth = 3;
    int gameSizeHeight = 3;
    int gameSize = 0;
    // Half of gameSize rounded down, so 4 for nine tiles.
    int matchesNeededToWin = 0;
    bool evenGameSize = false;
    std::vector<engine::Ref<MatchItTile>> tileScript;
    std::vector<engine::Ref<engine::SceneObject>> tileObject;
    engine::Prefab tilePrefab;
    float tileSpacing = 3;
    float BoardAtYPos = 0;
    std::vector<int> idTileArray;
    // The type for the tile of the same index. Rounds only reorder it, so the set of pairs made by
    // InitiateBoard stays intact.
    std::vector<int> randomTileArray;
    int tileTypeA = -1;
    int tileIdA = -1;
    // 0 with no pick held, 1 while the first tile of a pair waits for its partner.
    int clickCount = 0;
    int matchedPairs = 0;
    bool gamePlaying = false;
    engine::Ref<MatchItUI> matchItUI;
    // Set once the whole board has been turned down, cleared once it has been turned up or a pair
    // is found. The dealing routine waits on it.
    bool allTilesFacingDown = false;
    // Chooses the slot in the saved best times, counted from 0.
    int currentLevel = 0;
    std::string currentRoundTimeString;
    float currentRoundTimeFloat = 0;
    std::string saveDataPath;
    MatchItSaveDataClass matchItSaveData;
    engine::Ref<engine::AudioSource> barnabySound;
    engine::Ref<engine::AudioSource> gameWonSound;
    engine::Ref<engine::AudioSource> highScoreSound;
    engine::Ref<engine::AudioSource> matchFoundSound;
    engine::Ref<engine::AudioSource> wrongMatchSound;
    // The pitch is drawn between the two, whichever is larger.
    float maxPitch = 0.9f;
    float minPitch = 1.1f;

    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void StartRound();
    void PauseRound();
    void ResumeRound();
    void CompareTiles(int tileId, int tileType);
    void MatchFound(int a, int b);
    void FlipAll();
    void ResetParamaters();
    void InitiateBoard();
    void AssignTypeToTile();
    void RandomOrder(std::vector<int>& array);
    void LoadData();
    void SaveData();
    void playSoundPitch(engine::AudioSource* sfx);

    engine::Routine InitializeTilesCoroutine();
    engine::Routine StartRoundUICoroutine(float time);
    engine::Routine FlipAllDownAnimCoroutine();
    engine::Routine FlipAllUpAnimCoroutine();
    engine::Routine MatchNotFoundCoroutine(int a, int b);
    engine::Routine BarnabyAnimationCoroutine(int barnabyTileId);

private:
    engine::Routine TurnAllInRandomOrder(bool faceUp);
    MatchItTile* tile(int tileId) const;
    void RunAtNormalSpeed();
    void WinRound();
    std::size_t levelSlot() const;
    // Taps count only in a game under way: after its countdown, once the deal and the preview
    // are over, and not while the pause panel is up.
    bool mayJudgeTaps() const;
    void showBestTime() const;

    bool roundUnderWay_ = false;  // from the end of the countdown to the win or the page going away
    bool dealing_ = false;        // the deal and its preview are running
};
