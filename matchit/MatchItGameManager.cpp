/*
 * Runs a pair-matching board from laying its tiles to storing the best time. onStart sizes the
 * arrays and builds the tiles; StartRound then runs the deal and the countdown side by side, and
 * CompareTiles judges each tap until WinRound ends the game. Tile ids double as indexes into
 * tileScript and randomTileArray. allTilesFacingDown is both a state of the board and the signal
 * by which the dealing coroutine waits for a turning one. gamePlaying is the gate for taps, and
 * roundUnderWay_ and dealing_ decide when it may open.
 */
#include "matchit/MatchItGameManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace {
// Waits between tiles; shorter than a frame, so in practice one tile turns per frame.
constexpr double kFlipAllStagger = 0.005;
constexpr double kPenaltyStagger = 0.0015;
// Seconds the dealt pictures stay up before the board turns back.
constexpr double kPreview = 0.5;
constexpr double kMismatchShown = 0.5;
// Used twice in the penalty: before the other tiles start turning and again before the principal
// itself turns back.
constexpr double kPrincipalShown = 0.15;
constexpr float kCountdownBeforePlay = 2.5f;
}  // namespace

// Brings the board back to waiting for StartRound, whatever state it was left in. On a showing
// before onStart has run, tileScript is still empty and the loop does nothing.
void MatchItGameManager::onEnable() {
    if (hamburgerButton) hamburgerButton->setActive(false);
    for (const engine::Ref<MatchItTile>& t : tileScript)
        if (t) t->flipTileDown();
    allTilesFacingDown = true;
    gamePlaying = false;
    roundUnderWay_ = false;
    dealing_ = false;
    ResetParamaters();
    RunAtNormalSpeed();
    // The three boards share the record, and deleting all data renews it: every showing reads it
    // again (the first one waits for the board's first frame, which sets the path).
    if (!saveDataPath.empty()) {
        LoadData();
        showBestTime();
    }
}

// Clearing both flags keeps mayJudgeTaps() false until a new round has gone through its countdown.
void MatchItGameManager::onDisable() {
    if (hamburgerButton) hamburgerButton->setActive(true);
    roundUnderWay_ = false;
    dealing_ = false;
}

void MatchItGameManager::onStart() {
    saveDataPath = engine().persistentDataPath() + MatchItSaveDataClass::kFileName;
    LoadData();
    showBestTime();

    // Negative sides count as 0, so the arrays are never given a negative size.
    gameSize = std::max(0, gameSizeWidth) * std::max(0, gameSizeHeight);
    const auto size = static_cast<std::size_t>(gameSize);
    tileObject.assign(size, nullptr);
    tileScript.assign(size, nullptr);
    idTileArray.assign(size, 0);
    randomTileArray.assign(size, 0);
    evenGameSize = gameSize % 2 == 0;
    // Integer division leaves the principal out: 9 tiles need 4 pairs, 16 tiles need 8.
    matchesNeededToWin = gameSize / 2;
    InitiateBoard();
    // An even board has no principal. InitiateBoard gives 16 tiles the types 0, 1, 1 and so on to
    // 7, 7, 8; turning the 0 into 8 completes the last pair. This has to follow InitiateBoard,
    // which writes slot 0 itself.
    if (evenGameSize && gameSize > 0) randomTileArray[0] = gameSize / 2;
}

void MatchItGameManager::InitiateBoard() {
    if (!tilePrefab) {
        log().error(object().name() + " has no tile template");
        return;
    }
    const engine::Vec3 centre = transform().position();
    const engine::Quat turned = engine::Quat::euler(0, 180, 0);
    int typeCounter = 0;
    for (int i = 0; i < gameSizeHeight; ++i) {
        for (int j = 0; j < gameSizeWidth; ++j) {
            // Row by row, so the id of a tile is also its slot in every array.
            const int k = i * gameSizeWidth + j;
            const auto slot = static_cast<std::size_t>(k);
            // Centres the grid on the board: with 3 columns at spacing 3 the x offsets are -3, 0
            // and 3.
            const engine::Vec3 offset{tileSpacing * j - tileSpacing * (gameSizeWidth - 1) * 0.5f, BoardAtYPos,
                                      tileSpacing * i - tileSpacing * (gameSizeHeight - 1) * 0.5f};
            // Made under the board at its world placement: the same as parenting it afterwards.
            engine::SceneObject& copy = engine().instantiate(tilePrefab, centre + offset, turned, &object());
            tileObject[slot] = copy;
            idTileArray[slot] = k;
            copy.setName("Tile_" + std::to_string(k));
            if (MatchItTile* t = copy.getComponent<MatchItTile>()) {
                tileScript[slot] = t;
                t->tileId = k;
                t->manager = this;
            }
            // The counter moves on after each even slot, which gives one 0 and then pairs: nine
            // tiles get 0, 1, 1, 2, 2, 3, 3, 4, 4.
            randomTileArray[slot] = typeCounter;
            if (k % 2 == 0) ++typeCounter;
        }
    }
}

// The deal and the countdown run at the same time and either may finish last. Each clears its own
// obstacle and then asks mayJudgeTaps(), so the later one opens the board to taps.
void MatchItGameManager::StartRound() {
    RunAtNormalSpeed();
    ResetParamaters();
    gamePlaying = false;
    roundUnderWay_ = false;
    dealing_ = true;
    showBestTime();
    startRoutine(InitializeTilesCoroutine());
    startRoutine(StartRoundUICoroutine(kCountdownBeforePlay));
}

void MatchItGameManager::PauseRound() {
    if (matchItUI) matchItUI->PauseRound();
    time().setTimeScale(0);
    gamePlaying = false;
}

void MatchItGameManager::ResumeRound() {
    // The panel has to be hidden before mayJudgeTaps() is asked below, since a visible pause panel
    // makes the answer false.
    if (matchItUI) matchItUI->ResumeRound();
    time().setTimeScale(1);
    // A pause before the game or during its countdown resumes to waiting: no tap counts early.
    gamePlaying = mayJudgeTaps();
}

// gamePlaying holds the last answer. It is asked again when the deal ends, when the countdown ends
// and when a pause ends.
bool MatchItGameManager::mayJudgeTaps() const {
    const bool pausePanelUp = matchItUI && matchItUI->pauseUI && matchItUI->pauseUI->activeInHierarchy();
    return roundUnderWay_ && !dealing_ && !pausePanelUp;
}

void MatchItGameManager::showBestTime() const {
    if (!matchItUI) return;
    // The stored text as it stands: a fresh record holds "0:00" for the first level and nothing for
    // the others, which is how the board says that no game was won yet.
    matchItUI->DisplayBestTime(matchItSaveData.bestTimeString[levelSlot()]);
}

// Judges one tap. With clickCount at 0 the tile becomes the first pick; at 1 it is compared with
// tileTypeA. Type 0 is the principal, which costs the player the pick and the whole count of
// pairs.
void MatchItGameManager::CompareTiles(int tileId, int tileType) {
    if (!gamePlaying) return;
    if (tileType == 0) {
        startRoutine(BarnabyAnimationCoroutine(tileId));
        tileTypeA = -1;
        tileIdA = -1;
        clickCount = 0;
        matchedPairs = 0;
        return;
    }
    MatchItTile* picked = tile(tileId);
    if (!picked) return;
    // A face-up tile is never compared, so tapping the first pick again cannot match it with
    // itself.
    if (!picked->faceDown) {
        // A second tap on an unmatched tile takes the pick back.
        if (picked->tileLocked) return;
        picked->flipTileDown();
        clickCount = 0;
        return;
    }
    picked->flipTileUp();
    if (clickCount == 0) {
        tileTypeA = tileType;
        tileIdA = tileId;
        clickCount = 1;
        return;
    }
    if (tileType == tileTypeA) {
        // Matched tiles stay up, so the next deal must first turn the board down.
        allTilesFacingDown = false;
        MatchFound(tileIdA, tileId);
        ++matchedPairs;
        playSoundPitch(matchFoundSound.get());
        clickCount = 0;
        // On a 3 by 3 board the fourth pair wins, with the principal still untouched.
        if (matchedPairs >= matchesNeededToWin) WinRound();
        return;
    }
    // The coroutine takes the ids by value, so clearing tileIdA right after does not affect which
    // tiles it turns back.
    startRoutine(MatchNotFoundCoroutine(tileIdA, tileId));
    tileTypeA = -1;
    tileIdA = -1;
    playSoundPitch(wrongMatchSound.get());
    clickCount = 0;
}

// Closes the game to taps, then compares the finished time with the stored one and saves only an
// improvement.
void MatchItGameManager::WinRound() {
    gamePlaying = false;
    roundUnderWay_ = false;
    if (matchItUI) {
        currentRoundTimeString = matchItUI->ReturnCurrentTimeString();
        currentRoundTimeFloat = matchItUI->ReturnCurrentTimeFloat();
        matchItUI->StopStopWatch();
    }
    // The three boards share one file and each loaded it when it was first shown: take what the
    // others stored since, so that writing this level's best keeps theirs.
    if (std::optional<MatchItSaveDataClass> stored = MatchItSaveDataClass::readFile(saveDataPath, log()))
        matchItSaveData = std::move(*stored);
    matchItSaveData.ensureLevels(currentLevel + 1);

    const std::size_t level = levelSlot();
    const float best = matchItSaveData.bestTimeFloat[level];
    // A best of 0 means none yet, so any time is taken. Otherwise only a shorter one counts: after
    // a best of 44 seconds, another 44 is an ordinary win.
    if (currentRoundTimeFloat < best || best == 0) {
        matchItSaveData.bestTimeFloat[level] = currentRoundTimeFloat;
        matchItSaveData.bestTimeString[level] = currentRoundTimeString;
        SaveData();
        showBestTime();
        if (matchItUI) {
            matchItUI->DisplayWinUI(currentRoundTimeString, true);
        }
        if (highScoreSound) highScoreSound->play();
    } else {
        if (matchItUI) matchItUI->DisplayWinUI(currentRoundTimeString, false);
        if (gameWonSound) gameWonSound->play();
    }
}

// Locking makes CompareTiles ignore later taps on the pair instead of turning a tile back.
void MatchItGameManager::MatchFound(int a, int b) {
    for (int id : {a, b})
        if (MatchItTile* t = tile(id)) t->tileLocked = true;
}

void MatchItGameManager::FlipAll() {
    for (const engine::Ref<MatchItTile>& t : tileScript)
        if (t) t->flipTileDown();
    ResetParamaters();
}

void MatchItGameManager::ResetParamaters() {
    tileTypeA = -1;
    tileIdA = -1;
    clickCount = 0;
    matchedPairs = 0;
}

// Hands the shuffled types to the tiles by id. Prep comes after the type is set because it dresses
// the tile by that type.
void MatchItGameManager::AssignTypeToTile() {
    for (int k = 0; k < gameSize; ++k) {
        MatchItTile* t = tile(k);
        if (!t) continue;
        t->tileType = randomTileArray[static_cast<std::size_t>(k)];
        t->Prep();
    }
}

// Shuffles in place: slot i swaps with a random slot from i onwards, itself included, and is then
// settled. The count is capped by the array's own size, so a short array is not overrun.
void MatchItGameManager::RandomOrder(std::vector<int>& array) {
    const int count = std::min(gameSize, static_cast<int>(array.size()));
    for (int i = 0; i < count; ++i) {
        const int r = random().range(i, count);
        std::swap(array[static_cast<std::size_t>(i)], array[static_cast<std::size_t>(r)]);
    }
}

// Without a readable file the board starts from a new record. Either way the lists are stretched
// to cover currentLevel, which levelSlot() relies on.
void MatchItGameManager::LoadData() {
    std::optional<MatchItSaveDataClass> stored = MatchItSaveDataClass::readFile(saveDataPath, log());
    matchItSaveData = stored ? std::move(*stored) : MatchItSaveDataClass();
    matchItSaveData.ensureLevels(currentLevel + 1);
}

void MatchItGameManager::SaveData() {
    matchItSaveData.writeFile(saveDataPath, log());
}

void MatchItGameManager::playSoundPitch(engine::AudioSource* sfx) {
    if (!sfx) return;
    // Ordering the bounds here lets the defaults work, where minPitch is 1.1 and maxPitch 0.9: the
    // pitch falls between 0.9 and 1.1.
    sfx->pitch = random().range(std::min(minPitch, maxPitch), std::max(minPitch, maxPitch));
    sfx->play();
}

// Each turning coroutine is started and then awaited through allTilesFacingDown, which it sets
// only after its last tile. New types are dealt once the board counts as face down, then shown,
// held for the preview and hidden again.
engine::Routine MatchItGameManager::InitializeTilesCoroutine() {
    if (!allTilesFacingDown) {
        startRoutine(FlipAllDownAnimCoroutine());
        co_await engine::until([this] { return allTilesFacingDown; });
    }
    // Shuffles the previous game's order, not a fresh one.
    RandomOrder(randomTileArray);
    AssignTypeToTile();
    startRoutine(FlipAllUpAnimCoroutine());
    co_await engine::until([this] { return !allTilesFacingDown; });
    co_await engine::seconds(kPreview);
    startRoutine(FlipAllDownAnimCoroutine());
    co_await engine::until([this] { return allTilesFacingDown; });
    // A big board's deal can outlast the countdown; taps wait for it.
    dealing_ = false;
    gamePlaying = mayJudgeTaps();
}

// The overlay resets the stopwatch at once, but it starts only when the countdown time has passed.
engine::Routine MatchItGameManager::StartRoundUICoroutine(float time) {
    if (matchItUI) matchItUI->StartRoundUI();
    co_await engine::seconds(time);
    roundUnderWay_ = true;
    gamePlaying = mayJudgeTaps();
    if (matchItUI) matchItUI->StartStopWatch();
    co_await engine::nextFrame();
}

engine::Routine MatchItGameManager::FlipAllDownAnimCoroutine() {
    co_await TurnAllInRandomOrder(false);
    allTilesFacingDown = true;
}

engine::Routine MatchItGameManager::FlipAllUpAnimCoroutine() {
    co_await TurnAllInRandomOrder(true);
    allTilesFacingDown = false;
    log().info("FlipAllUp done and complete");
}

engine::Routine MatchItGameManager::TurnAllInRandomOrder(bool faceUp) {
    // Shuffles a copy, so idTileArray itself keeps its order.
    std::vector<int> order = idTileArray;
    RandomOrder(order);
    for (int id : order) {
        if (MatchItTile* t = tile(id)) faceUp ? t->flipTileUp() : t->flipTileDown();
        co_await engine::seconds(kFlipAllStagger);
    }
}

engine::Routine MatchItGameManager::MatchNotFoundCoroutine(int a, int b) {
    co_await engine::seconds(kMismatchShown);
    for (int id : {a, b})
        if (MatchItTile* t = tile(id)) t->flipTileDown();
}

// The penalty for tapping the principal: it is shown, the rest of the board turns down around it,
// and it turns back last.
engine::Routine MatchItGameManager::BarnabyAnimationCoroutine(int barnabyTileId) {
    if (MatchItTile* principal = tile(barnabyTileId)) principal->flipTileUp();
    co_await engine::seconds(kPrincipalShown);
    playSoundPitch(barnabySound.get());

    // The principal first, then every other tile in a random order.
    std::vector<int> order(static_cast<std::size_t>(gameSize));
    for (int k = 0; k < gameSize; ++k) order[static_cast<std::size_t>(k)] = k;
    // Puts the principal in slot 0, which the loops below skip. With id 4 of 9 the order becomes
    // 4, 1, 2, 3, 0, 5, 6, 7, 8 before shuffling; id 0 is already in place.
    if (barnabyTileId > 0 && barnabyTileId < gameSize)
        std::swap(order[0], order[static_cast<std::size_t>(barnabyTileId)]);
    for (int j = 1; j < gameSize; ++j) {
        const int r = random().range(j, gameSize);
        std::swap(order[static_cast<std::size_t>(j)], order[static_cast<std::size_t>(r)]);
    }
    // Matched tiles are turned too, in keeping with CompareTiles setting matchedPairs back to 0.
    for (int j = 1; j < gameSize; ++j) {
        if (MatchItTile* t = tile(order[static_cast<std::size_t>(j)])) t->flipTileDown();
        co_await engine::seconds(kPenaltyStagger);
    }
    co_await engine::seconds(kPrincipalShown);
    if (MatchItTile* principal = tile(barnabyTileId)) principal->flipTileDown();
    allTilesFacingDown = true;
}

// Gives nullptr for an id outside the board, so callers test the result before use.
MatchItTile* MatchItGameManager::tile(int tileId) const {
    if (tileId < 0 || tileId >= static_cast<int>(tileScript.size())) return nullptr;
    return tileScript[static_cast<std::size_t>(tileId)].get();
}

// A pause leaves the time scale at 0; without this, a board left while paused would come back
// frozen.
void MatchItGameManager::RunAtNormalSpeed() {
    if (time().timeScale() != 1) {
        log().info("changed to 1");
        time().setTimeScale(1);
    }
}

// A negative level shares slot 0. For the others, ensureLevels(currentLevel + 1) makes this index
// valid.
std::size_t MatchItGameManager::levelSlot() const {
    return static_cast<std::size_t>(std::max(currentLevel, 0));
}
