/*
 * Drives a run through small routines: StartGame sends the platforms and the bottle through a
 * wait, a spacing check repeated frame by frame, and a launch, and onUpdate puts those that have
 * slid past the far side back on that path. The vectors platforms, platformScripts,
 * platformColliders and platformsReadyToLaunch share one index, set up in onWake. ResetGame stops
 * the pending routines before it puts the pieces back. A score passes through UpdateHighScore into
 * ranchSaveData, which GameOver writes to the file and onEnable reads back.
 */
#include "platformer/RanchGameControllerScript.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/io/RecordFile.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "localization/TranslatorScript.h"
#include "platformer/PlatformerNames.h"
#include "platformer/RanchBottleScript.h"
#include "platformer/RanchDarioScript.h"
#include "platformer/RanchPlatformScript.h"

namespace {

// Float heights moved to exactly the padding can land a rounding step short of it; a check that
// demanded the last step would move the piece by nothing, frame after frame, and never launch it.
constexpr float kSpacingTolerance = 1e-4f;

void showScore(const engine::Ref<engine::Label>& label, int value) {
    if (label) label->text = std::to_string(value);
}

void setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

engine::Vec3 RanchGameControllerScript::originPosition() const {
    // Without an origin object, positions and limits are taken about the world's zero point.
    return origin ? origin->transform().position() : engine::Vec3{};
}

void RanchGameControllerScript::onWake() {
    saveDataLocation = engine().persistentDataPath() + "/" + platformer::kSaveFileName;
    if (ranchBottle) ranchBottleScript = ranchBottle->getComponent<RanchBottleScript>();
    if (dario) darioScript = dario->getComponent<RanchDarioScript>();
    platformScripts.clear();
    platformColliders.clear();
    for (const auto& platform : platforms) {
        // A missing platform still gets a null entry in both lists, which keeps their indices in
        // step with platforms.
        platformScripts.emplace_back(platform ? platform->getComponent<RanchPlatformScript>() : nullptr);
        platformColliders.emplace_back(platform ? platform->getComponent<engine::BoxCollider>() : nullptr);
    }
    platformsReadyToLaunch.assign(platforms.size(), false);
    ShiftStartingPositions();
}

void RanchGameControllerScript::ShiftStartingPositions() {
    // The shift is added in place, so it may run only once per object. With the origin at z = 100,
    // a maximum height of 6.5 becomes 106.5; a second call would make it 206.5.
    const engine::Vec3 shift = originPosition();
    darioStartingPosition += shift;
    ranchMinHeight += shift.z;
    ranchMaxHeight += shift.z;
    platformMinHeight += shift.z;
    platformMaxHeight += shift.z;
}

void RanchGameControllerScript::onEnable() {
    setActive(hamburgerButton, false);
    time().setTimeScale(0);
    Load();
    highScore = ranchSaveData.score;
    // The last visit's run was ended and kept when the page went away. Carried into the reset, it
    // would bring back a best score that was deleted meanwhile.
    score = 0;
    // Leaving the page ended the run and showed its game-over window. The reset comes a frame
    // later; until then the page shows the windows and labels it is reset to, not the ones it was
    // left with.
    showStartWindow();
    DisplayScore();
    showScore(highScoreDisplay, highScore);
    startRoutine(WaitToReset());
}

void RanchGameControllerScript::showStartWindow() const {
    setActive(gameStartWindow, true);
    setActive(gamePauseWindow, false);
    setActive(gameOverWindow, false);
}

void RanchGameControllerScript::onDisable() {
    // Leaving the page ends a run in progress, so its score is kept; the file is rewritten either way.
    GameOver();
    setActive(hamburgerButton, true);
}

engine::Routine RanchGameControllerScript::WaitToReset() {
    co_await engine::nextFrame();
    // ResetGame stops all routines, this one among them, so no work that must still happen can
    // follow the call.
    ResetGame();
}

void RanchGameControllerScript::Load() {
    ranchSaveData = engine::RecordFile::load<RanchSaveDataClass>(saveDataLocation, platformer::kSaveFileName, log(),
                                                                 "the best score starts at 0")
                        .record.value_or(RanchSaveDataClass{});
}

void RanchGameControllerScript::Save() {
    engine::RecordFile::save(saveDataLocation, platformer::kSaveFileName, engine::toJsonText(ranchSaveData, false),
                             log());
}

void RanchGameControllerScript::ResetGame() {
    // Waits and spacing checks left over from the last run would otherwise launch pieces into the
    // next one.
    stopAllRoutines();
    StopBG();
    showStartWindow();
    if (dario) dario->transform().setPosition(darioStartingPosition);
    if (darioRigidbody) darioRigidbody->setVelocity({});
    if (darioScript) {
        darioScript->isGrounded = false;
        darioScript->canAirJump = false;
    }
    if (ranchBottleScript) ranchBottleScript->ResetPosition();
    for (const auto& platformScript : platformScripts)
        if (platformScript) platformScript->ResetGame();
    isPlaying = false;
    // A run cut short by a reset can still raise the best score in memory, but the reset itself
    // does not write the file.
    ResetScore();
}

void RanchGameControllerScript::StartGame() {
    ResetAndPrepareRanch();
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        const engine::Ref<RanchPlatformScript>& platformScript = platformScripts[i];
        if (!platforms[i] || !platformScript) continue;
        float wait = 0;
        // The first platform enters as it stands, with no rolled values and no wait. The others
        // are staggered: with a minimum time of 1, platforms 1, 2 and 3 wait 0, 1 and 2 seconds.
        if (i > 0) {
            platformScript->RollPlatformValues();
            platformScript->AssignPlatformValues();
            wait = minTimeToSpawnPlatforms * static_cast<float>(i - 1);
        }
        startRoutine(WaitToPrepLaunch(platforms[i], platformScript, wait, static_cast<int>(i)));
    }
    LaunchBG();
    isPlaying = true;
}

engine::Routine RanchGameControllerScript::WaitToPrepLaunch(engine::Ref<engine::SceneObject> platform,
                                                            engine::Ref<RanchPlatformScript> platformScript,
                                                            float timeToWait, int platformIndex) {
    platformsReadyToLaunch[static_cast<std::size_t>(platformIndex)] = false;
    co_await engine::seconds(timeToWait);
    // The references are checked again because the objects may have gone during the wait.
    if (!platform || !platformScript) co_return;
    // Set before the launch, because the spacing checks look only at moving platforms. From here
    // on, two platforms waiting to enter take account of each other.
    platformScript->isMoving = true;
    startRoutine(WaitToCheck(platform, platforms, platformIndex));
}

// The parameters are held by value because the routine lives on across frames, when a reference to
// a caller's argument could already be dangling.
engine::Routine RanchGameControllerScript::WaitToCheck(
    engine::Ref<engine::SceneObject> platform, std::vector<engine::Ref<engine::SceneObject>> platformsToCheck,
    int platformIndex) {
    const auto index = static_cast<std::size_t>(platformIndex);
    // Each correcting check moves the platform; the next frame checks again until nothing moves.
    while (platform) {
        platformsReadyToLaunch[index] = PlatformPositionCheck(*platform, platformsToCheck);
        co_await engine::nextFrame();
        if (platformsReadyToLaunch[index]) {
            if (platformScripts[index]) platformScripts[index]->LaunchPlatform(launchSpeed);
            co_return;
        }
    }
}

bool RanchGameControllerScript::tooClose(float d, float padding) {
    // With a padding of 2 the reach is 1.9999, so a piece that lands at 1.99995 after a correction
    // counts as clear.
    const float reach = padding - kSpacingTolerance;
    return -reach < d && d < reach;
}

float RanchGameControllerScript::clearance(float d, float otherZ, float padding) const {
    // The piece goes to the side it is already on, unless the platform sits too near that limit.
    // With padding 2 and maximum 6.5, a piece 0.5 above a platform at 4 moves up 1.5, to 6. Above
    // a platform at 5 there is no room, so it moves down 2.5, from 5.5 to 3.
    if (d >= 0) return otherZ <= platformMaxHeight - padding ? padding - d : -padding - d;
    // The mirror case for a piece below: with minimum -9, a piece 0.5 under a platform at -8
    // cannot go lower and moves up 2.5, to -6.
    return otherZ >= platformMinHeight + padding ? -d - padding : padding - d;
}

bool RanchGameControllerScript::PlatformPositionCheck(
    engine::SceneObject& platform, const std::vector<engine::Ref<engine::SceneObject>>& platformsToCheck) {
    bool clear = true;
    for (std::size_t i = 0; i < platformsToCheck.size() && i < platformScripts.size(); ++i) {
        const engine::SceneObject* other = platformsToCheck[i].get();
        if (!other || other == &platform || !platformScripts[i] || !platformScripts[i]->isMoving) continue;
        // Read afresh for each neighbour, since a correction for an earlier one may have moved the
        // platform.
        const engine::Vec3 p = platform.transform().position();
        const engine::Vec3 q = other->transform().position();
        // Platforms far enough ahead towards -x are ignored: with a maximum width of 10, those 20
        // or more units ahead do not affect the height.
        if (!(p.x - q.x < 2 * platformMaxWidth)) continue;
        const float d = p.z - q.z;
        if (!tooClose(d, platformPadding)) continue;
        engine::Transform& placement = platform.transform();
        placement.translate(placement.rotation() * engine::Vec3{0, 0, clearance(d, q.z, platformPadding)});
        // Moving clear of one platform can bring the piece too near another already checked, so
        // any move asks for a further pass.
        clear = false;
    }
    return clear;
}

bool RanchGameControllerScript::RanchPositionCheck(
    const std::vector<engine::Ref<engine::SceneObject>>& platformsToCheck) {
    // A missing bottle counts as clear; otherwise WaitToCheckRanch would keep checking for ever.
    if (!ranchBottle) return true;
    bool clear = true;
    for (std::size_t i = 0; i < platformsToCheck.size() && i < platformScripts.size(); ++i) {
        const engine::SceneObject* other = platformsToCheck[i].get();
        if (!other || !platformScripts[i] || !platformScripts[i]->isMoving) continue;
        const engine::Vec3 b = ranchBottle->transform().position();
        const engine::Vec3 q = other->transform().position();
        if (!(b.x - q.x <= platformMaxWidth)) continue;
        const float d = b.z - q.z;
        if (!tooClose(d, ranchPadding)) continue;
        // The bottle is kept within the platforms' height limits here, not within the range its
        // entry height is rolled from.
        ranchBottle->transform().translate({0, 0, clearance(d, q.z, ranchPadding)});
        clear = false;
    }
    return clear;
}

void RanchGameControllerScript::ResetAndPrepareRanch() {
    if (!ranchBottleScript || !ranchBottle) return;
    ranchBottleScript->ResetPosition();
    const engine::Vec3 entry = ranchBottleScript->startingPosition;
    // Only the height is random; x and y stay those of the entry point. The spacing check may
    // still change this height before the launch.
    ranchBottle->transform().setPosition({entry.x, entry.y, random().range(ranchMinHeight, ranchMaxHeight)});
    startRoutine(WaitToPrepRanchLaunch(random().range(minTimeToSpawnRanch, maxTimeToSpawnRanch)));
}

engine::Routine RanchGameControllerScript::WaitToPrepRanchLaunch(float timeToWait) {
    ranchReadyToLaunch = false;
    co_await engine::seconds(timeToWait);
    startRoutine(WaitToCheckRanch());
}

engine::Routine RanchGameControllerScript::WaitToCheckRanch() {
    while (true) {
        ranchReadyToLaunch = RanchPositionCheck(platforms);
        co_await engine::nextFrame();
        if (ranchReadyToLaunch) {
            if (ranchBottleScript) ranchBottleScript->Launch(launchSpeed);
            co_return;
        }
    }
}

void RanchGameControllerScript::onUpdate() {
    if (!isPlaying) return;
    const engine::Vec3 here = originPosition();
    if (ranchBottle && ranchBottleScript) {
        const float entryX = ranchBottleScript->startingPosition.x;
        // The exit line mirrors the entry point about the origin: with entry at x = 20 and the
        // origin at 5, it lies at -10. Going back to the entry point ends the condition, so one
        // exit starts one wait.
        if (ranchBottle->transform().position().x < here.x - (entryX - here.x)) ResetAndPrepareRanch();
    }
    RecycleGonePlatforms();
    WrapBackground();
}

void RanchGameControllerScript::RecycleGonePlatforms() {
    const float originX = originPosition().x;
    // The first platform is included, so after its first crossing it gets rolled values like the
    // rest.
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        const engine::Ref<RanchPlatformScript>& platformScript = platformScripts[i];
        if (!platforms[i] || !platformScript) continue;
        const float entryX = platformScript->resetPosition.x;
        if (!(platforms[i]->transform().position().x < originX - (entryX - originX))) continue;
        platformScript->ResetPlatform();
        platformScript->RollPlatformValues();
        platformScript->AssignPlatformValues();
        // Re-entry waits are random, unlike the fixed stagger at the start of a run.
        startRoutine(WaitToPrepLaunch(platforms[i], platformScript,
                                      random().range(minTimeToSpawnPlatforms, maxTimeToSpawnPlatforms),
                                      static_cast<int>(i)));
    }
}

void RanchGameControllerScript::WrapBackground() {
    const engine::Vec3 here = originPosition();
    const std::size_t count = bGTiles.size() < 3 ? bGTiles.size() : 3;
    for (std::size_t i = 0; i < count; ++i) {
        engine::Rigidbody* tile = bGTiles[i].get();
        if (!tile || !(tile->transform().position().x <= here.x - kBackgroundTileSpacing)) continue;
        // The ring order has to match the tiles' order along x: tile 0 follows the last one, and
        // the others follow the tile before them.
        const engine::Rigidbody* before = bGTiles[i == 0 ? count - 1 : i - 1].get();
        const float beforeX = before ? before->transform().position().x : here.x;
        // Placing the tile by its neighbour, not at a fixed x, keeps overshoot from opening a
        // seam. With the origin at 0, a tile at -25.2 whose neighbour is at 24.96 goes to 50.04.
        tile->transform().setPosition({beforeX + kBackgroundTileSpacing, kBackgroundDepth, here.z});
    }
}

void RanchGameControllerScript::onPhysicsStep() {
    if (!isPlaying) return;
    SwitchOneWayColliders();
}

void RanchGameControllerScript::SwitchOneWayColliders() {
    if (!darioRigidbody || !dario) return;
    const float rise = darioRigidbody->velocity().z;
    const float height = dario->transform().position().z;
    for (std::size_t i = 0; i < platforms.size() && i < platformColliders.size(); ++i) {
        engine::BoxCollider* collider = platformColliders[i].get();
        if (!platforms[i] || !collider) continue;
        const float platformHeight = platforms[i]->transform().position().z;
        // Between the two conditions a collider keeps its state. With him at height 1 and not
        // rising, a platform at 0.88 turns solid, one at 0.95 stays as it was and one at 1.1 is
        // switched off. While he rises through a platform it therefore stays open until he starts
        // to fall.
        if (rise <= 0 && platformHeight <= height - kOneWayMargin)
            collider->setEnabled(true);
        else if (platformHeight > height)
            // Above him a platform is never something to land on. Left solid while he stands or
            // falls, one that comes back round at head height would be stopped dead by him, as
            // he never gives way along x.
            collider->setEnabled(false);
    }
}

void RanchGameControllerScript::LaunchBG() {
    // The speed is added to what a tile already has, so StopBG must come between two launches: a
    // second call at speed 2 would leave the tiles moving at 4.
    for (const auto& tile : bGTiles)
        if (tile) tile->setVelocity(tile->velocity() + engine::Vec3{-bGScrollSpeed, 0, 0});
}

void RanchGameControllerScript::StopBG() {
    for (const auto& tile : bGTiles)
        if (tile) tile->setVelocity({});
}

void RanchGameControllerScript::SetIsPlaying(bool playing) {
    // Only the flag changes: recycling, background wrapping and collider switching pause, while
    // running routines and tile velocities are left alone.
    isPlaying = playing;
}

void RanchGameControllerScript::AddScore() {
    ++score;
    DisplayScore();
}

void RanchGameControllerScript::ResetScore() {
    // The best score has to be taken before the score is cleared, or the run's result would be
    // lost.
    UpdateHighScore();
    score = 0;
    DisplayScore();
}

void RanchGameControllerScript::DisplayScore() {
    showScore(scoreDisplay, score);
}

void RanchGameControllerScript::UpdateHighScore() {
    // A tie changes nothing. The new best goes into the record in memory only; Save puts it on
    // disk.
    if (score > highScore) {
        highScore = score;
        ranchSaveData.score = highScore;
    }
    showScore(highScoreDisplay, highScore);
}

void RanchGameControllerScript::GameOver() {
    time().setTimeScale(0);
    // Compared before UpdateHighScore raises the best, after which no score could count as new.
    const bool newBest = score > highScore;
    if (gameOverText) {
        gameOverText->ChangePlaintextKey(newBest ? platformer::kNewHighScoreKey : platformer::kGameOverKey);
        // A window that is already up does not translate again by itself.
        if (gameOverText->isActiveAndEnabled()) gameOverText->Translate();
    }
    StopBG();
    setActive(gameOverWindow, true);
    showScore(gameOverScoreValue, score);
    // Shown before the update, so the window sets the run against the earlier best: with a best of
    // 5 and a score of 8 it reads 8 and 5, while the page's own best label then turns to 8.
    showScore(gameOverBestValue, highScore);
    UpdateHighScore();
    // Saving comes last so that the record already holds the new best.
    Save();
}
