#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"
#include "platformer/RanchSaveDataClass.h"

namespace engine {
class BoxCollider;
class Label;
class Rigidbody;
}  // namespace engine
class RanchBottleScript;
class RanchDarioScript;
class RanchPlatformScript;
class TranslatorScript;

// Runs "Dario's Adventure": the score and best score, the start, pause and game-over windows, the
// record in ranchSaveData.json, when platforms and the bottle enter (kept apart in height from the
// platforms near them), the scrolling background and the one-way platforms. The hero never moves
// along x; everything else slides past him towards -x. Heights are along z.
class RanchGameControllerScript : public engine::Component {
public:
    // The distance between neighbouring background tiles; they form a ring of three.
    static constexpr float kBackgroundTileSpacing = 25.08f;
    // The background's depth, in world units.
    static constexpr float kBackgroundDepth = -6;
    // A platform this far below the hero's reference point is solid while he falls.
    static constexpr float kOneWayMargin = 0.115f;

    engine::Ref<engine::SceneObject> hamburgerButton;
    engine::Ref<engine::SceneObject> origin;
    int score = 0;
    int highScore = 0;
    engine::Ref<engine::Label> scoreDisplay;
    engine::Ref<engine::Label> highScoreDisplay;
    RanchSaveDataClass ranchSaveData;
    std::string saveDataLocation;
    engine::Ref<engine::SceneObject> gameStartWindow;
    engine::Ref<engine::SceneObject> gamePauseWindow;
    engine::Ref<engine::SceneObject> gameOverWindow;
    engine::Ref<TranslatorScript> gameOverText;
    engine::Ref<engine::Label> gameOverScoreValue;
    engine::Ref<engine::Label> gameOverBestValue;
    engine::Ref<engine::SceneObject> dario;
    engine::Ref<engine::Rigidbody> darioRigidbody;
    engine::Ref<RanchDarioScript> darioScript;
    engine::Vec3 darioStartingPosition{-3, 3, 7.2f};
    engine::Ref<engine::SceneObject> ranchBottle;
    engine::Ref<RanchBottleScript> ranchBottleScript;
    bool ranchReadyToLaunch = false;
    float ranchMinHeight = -4;
    float ranchMaxHeight = 4;
    float ranchPadding = 1.5f;
    std::vector<engine::Ref<engine::SceneObject>> platforms;
    std::vector<engine::Ref<RanchPlatformScript>> platformScripts;
    std::vector<engine::Ref<engine::BoxCollider>> platformColliders;
    std::vector<bool> platformsReadyToLaunch;
    float platformMaxWidth = 10;
    float platformMinHeight = -9;
    float platformMaxHeight = 6.5f;
    float launchSpeed = 10;
    float minTimeToSpawnRanch = 1;
    float maxTimeToSpawnRanch = 3;
    float minTimeToSpawnPlatforms = 1;
    float maxTimeToSpawnPlatforms = 3;
    float platformPadding = 2;
    bool isPlaying = true;
    std::vector<engine::Ref<engine::Rigidbody>> bGTiles;
    float bGScrollSpeed = 0;

    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onPhysicsStep() override;

    void StartGame();
    void ResetGame();
    void GameOver();
    void SetIsPlaying(bool playing);

    void AddScore();
    void ResetScore();
    void DisplayScore();
    void UpdateHighScore();

    void Load();
    void Save();

    void ResetAndPrepareRanch();
    void LaunchBG();
    void StopBG();
    void ShiftStartingPositions();

    engine::Routine WaitToReset();
    engine::Routine WaitToPrepLaunch(engine::Ref<engine::SceneObject> platform,
                                     engine::Ref<RanchPlatformScript> platformScript, float timeToWait,
                                     int platformIndex);
    engine::Routine WaitToCheck(engine::Ref<engine::SceneObject> platform,
                                std::vector<engine::Ref<engine::SceneObject>> platformsToCheck,
                                int platformIndex);
    engine::Routine WaitToPrepRanchLaunch(float timeToWait);
    engine::Routine WaitToCheckRanch();

    // Each moves the piece clear of the moving platforms near it; true when nothing had to move.
    bool PlatformPositionCheck(engine::SceneObject& platform,
                               const std::vector<engine::Ref<engine::SceneObject>>& platformsToCheck);
    bool RanchPositionCheck(const std::vector<engine::Ref<engine::SceneObject>>& platformsToCheck);

private:
    engine::Vec3 originPosition() const;
    // How far a piece at height `pieceZ` must move to sit `padding` above or below the platform at
    // `otherZ`, given d = pieceZ - otherZ with |d| < padding; above unless that would leave the
    // allowed heights.
    float clearance(float d, float otherZ, float padding) const;
    // Whether a height difference is close enough to need a correction.
    static bool tooClose(float d, float padding);
    void RecycleGonePlatforms();
    void WrapBackground();
    void SwitchOneWayColliders();
    // The start window up, the pause and game-over windows down.
    void showStartWindow() const;
};
