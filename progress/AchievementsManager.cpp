/*
 * Holds the static achievement record and runs the set-up of the save files. On waking, each
 * referenced game controller gets its path, loads and saves; then the achievement record is loaded
 * and written back, and last its silver and gold flags are worked out again from the collected
 * stars. Load and Save are static and work on saveDataLocation, so that path has to be set before
 * either is called.
 */
#include "progress/AchievementsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/io/RecordFile.h"
#include "matchit/MatchItGameManager.h"
#include "partypopper/GameManagePie.h"
#include "platformer/RanchGameControllerScript.h"
#include "progress/GameSaveFile.h"
#include "stickers/StickerGameScript.h"
#include "zombies/ZombieGameManager.h"

AchievementSaveDataClass AchievementsManager::achievementSaveData;
std::string AchievementsManager::saveDataLocation;

namespace {

const engine::StaticReset resetAchievementStatics([] {
    AchievementsManager::achievementSaveData = AchievementSaveDataClass();
    AchievementsManager::saveDataLocation.clear();
});

// The live engine's log, or `unattended` for a store used without one.
engine::Log& storeLog(engine::Log& unattended) {
    // The result may refer to the caller's own log, so it must not be kept longer than that log
    // lives.
    engine::Engine* live = engine::Engine::current();
    return live ? live->log() : unattended;
}

void warn(const std::string& message) {
    engine::Log unattended;
    storeLog(unattended).warning(message);
}

// The pointer to member says which string of the controller receives the path, as some controllers
// call it saveDataLocation and others saveDataPath. The lambdas bridge the differing method names
// in the same way, Load here and LoadData below.
const GameSaveFile<StickerGameScript> kStickerSaveFile{&StickerGameScript::saveDataLocation,
                                                       StickerSaveDataClass::kFileName,
                                                       [](StickerGameScript& stickers) { stickers.Load(); },
                                                       [](StickerGameScript& stickers) { stickers.Save(); }};
const GameSaveFile<MatchItGameManager> kMatchItSaveFile{
    &MatchItGameManager::saveDataPath, MatchItSaveDataClass::kFileName,
    [](MatchItGameManager& board) { board.LoadData(); }, [](MatchItGameManager& board) { board.SaveData(); }};
const GameSaveFile<RanchGameControllerScript> kRanchSaveFile{
    &RanchGameControllerScript::saveDataLocation, "/ranchSaveData.json",
    [](RanchGameControllerScript& ranch) { ranch.Load(); },
    [](RanchGameControllerScript& ranch) { ranch.Save(); }};
const GameSaveFile<GameManagePie> kPieSaveFile{
    &GameManagePie::saveDataPath, "/pieSaveData.json", [](GameManagePie& pie) { pie.Load(); },
    [](GameManagePie& pie) { pie.Save(); }};
const GameSaveFile<ZombieGameManager> kZombieSaveFile{
    &ZombieGameManager::saveDataPath, ZombieGameManager::kFileName,
    [](ZombieGameManager& zombies) { zombies.Load(); }, [](ZombieGameManager& zombies) { zombies.Save(); }};

// Controller is deduced from both the reference and the file entry, so pairing a controller with
// another game's entry does not compile.
template <class Controller>
void setUpIfPresent(const engine::Ref<Controller>& controller, const GameSaveFile<Controller>& file,
                    const std::string& folder, const char* missingWarning) {
    if (controller)
        file.SetUp(*controller, folder);
    else
        warn(missingWarning);
}

}  // namespace

void AchievementsManager::onWake() {
    saveDataLocation = engine().persistentDataPath() + kFileName;
    InitializeSaveDataFiles();
    // Corrected in memory only; the next save of the record writes them.
    achievementSaveData.silverTierUnlocked = VerifyTrophyTierUnlocked(0);
    // Gold looks only at the silver tier's stars, not at the silver flag, so the two flags are
    // independent of each other.
    achievementSaveData.goldTierUnlocked = VerifyTrophyTierUnlocked(1);
}

void AchievementsManager::InitializeSaveDataFiles() {
    InitializeGameSaveFiles();
    // Set ahead of Load and Save, which both use it, so this method also works when it is called
    // without onWake.
    saveDataLocation = engine().persistentDataPath() + kFileName;
    Load();
    Save();
}

void AchievementsManager::InitializeGameSaveFiles() {
    const std::string& folder = engine().persistentDataPath();
    setUpIfPresent(stickerSaveSource, kStickerSaveFile, folder, "No Sticker save source found");
    setUpIfPresent(matchItSaveSource, kMatchItSaveFile, folder, "No Divaz-Iz save source found");
    setUpIfPresent(ranchSaveSource, kRanchSaveFile, folder, "No Ranch save source found");
    setUpIfPresent(pieSaveSource, kPieSaveFile, folder, "No Pie save source found");
    setUpIfPresent(zombieSaveSource, kZombieSaveFile, folder, "No Zombie save source found");
}

// Replaces the record as a whole, either with the one read, if its shape passes, or with a fresh
// one. References taken from Star before this call point into the old lists and must not be used
// afterwards.
void AchievementsManager::Load() {
    engine::Log unattended;
    // Adding 1 to kFileName skips its leading slash: the path needs "/achievements.json", the name
    // passed along is "achievements.json".
    std::optional<AchievementSaveDataClass> read =
        engine::RecordFile::load<AchievementSaveDataClass>(saveDataLocation, kFileName + 1, storeLog(unattended),
                                                           "starting a fresh achievement record")
            .record;
    // Reading fits every list to its size; the hunt and the menus index them freely.
    achievementSaveData = read && read->HasExpectedShape() ? std::move(*read) : AchievementSaveDataClass();
}

void AchievementsManager::Save() {
    engine::Log unattended;
    engine::RecordFile::save(saveDataLocation, kFileName + 1, engine::toJsonText(achievementSaveData, false),
                             storeLog(unattended));
}

// Stops at the first type that lacks a star. A tier has 5 types of 3 positions, so all 15 stars
// are needed and 14 give false.
bool AchievementsManager::VerifyTrophyTierUnlocked(int previousTier) {
    for (int type = 0; type < static_cast<int>(TrophyTierClass::kTypes); ++type)
        if (!achievementSaveData.AllStarsCollected(previousTier, type)) return false;
    return true;
}
