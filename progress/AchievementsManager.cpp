/*
 * Prepares the save files when the manager wakes and keeps the shared achievement record in step
 * with its own file. Each game is described by a small constant holding its path field, file name,
 * load and save, so one template can set up every controller in the same way. The achievement
 * record follows: its path is set, the file is loaded or replaced by a fresh record, and the
 * result is written back. Last, the tier flags are worked out from the stars just loaded. The
 * record and its path are static, so Load and Save need no instance, but they do need the path set
 * first.
 */
#include "progress/AchievementsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/io/FileAccess.h"
#include "matchit/MatchItGameManager.h"
#include "partypopper/GameManagePie.h"
#include "platformer/RanchGameControllerScript.h"
#include "progress/GameSaveFile.h"
#include "stickers/StickerGameScript.h"
#include "zombies/ZombieGameManager.h"

AchievementSaveDataClass AchievementsManager::achievementSaveData;
std::string AchievementsManager::saveDataLocation;

namespace {

// Statics outlive a single manager, so the reset restores a fresh record and empties the path; the
// path must then be set again before Load or Save.
const engine::StaticReset resetAchievementStatics([] {
    AchievementsManager::achievementSaveData = AchievementSaveDataClass();
    AchievementsManager::saveDataLocation.clear();
});

// Static methods have no component to reach the log through, so the current engine is looked up;
// without one the message is dropped.
void warn(const std::string& message) {
    if (engine::Engine* e = engine::Engine::current()) e->log().warning(message);
}

// The lambdas capture nothing and so convert to plain function pointers, which lets controllers
// with differently named methods, such as LoadData and Load, share one struct.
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
    // The set-up writes the record itself, in the same compact form as the game's own save.
    [](GameManagePie& pie) {
        // SetUp has already assigned saveDataPath and loaded the score by the time this runs.
        if (!engine::FileAccess::writeAll(pie.saveDataPath, engine::toJsonText(pie.score, false)))
            warn("Could not write " + pie.saveDataPath);
    }};
const GameSaveFile<ZombieGameManager> kZombieSaveFile{
    &ZombieGameManager::saveDataPath, ZombieGameManager::kFileName,
    [](ZombieGameManager& zombies) { zombies.Load(); }, [](ZombieGameManager& zombies) { zombies.Save(); }};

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
    // Must come before the flags below, which are computed from the loaded stars.
    InitializeSaveDataFiles();
    // Corrected in memory only; the next save of the record writes them.
    achievementSaveData.silverTierUnlocked = VerifyTrophyTierUnlocked(0);
    // Gold depends on tier 1 as silver does on tier 0: all 15 stars, 5 types with 3 positions
    // each. The stored flag is overwritten either way, so a true without the stars becomes false.
    achievementSaveData.goldTierUnlocked = VerifyTrophyTierUnlocked(1);
}

void AchievementsManager::InitializeSaveDataFiles() {
    InitializeGameSaveFiles();
    // Load and Save both use this path; setting it here as well lets the method run without onWake
    // before it.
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

// A missing file gives a fresh record silently, while an unusable one also logs a warning. Either
// way the caller ends up with a record of the expected shape.
void AchievementsManager::Load() {
    if (!engine::FileAccess::exists(saveDataLocation)) {
        achievementSaveData = AchievementSaveDataClass();
        return;
    }
    // The read can still fail although the file exists; the empty result then takes the same
    // branch as text that does not parse.
    const std::optional<std::string> text = engine::FileAccess::readAll(saveDataLocation);
    std::optional<AchievementSaveDataClass> read =
        text ? engine::fromJsonText<AchievementSaveDataClass>(*text) : std::nullopt;
    // The hunt and the menus index every array of the record, so a file of another shape counts
    // as no file at all rather than as a record to trust.
    if (!read || !read->HasExpectedShape()) {
        warn(saveDataLocation + " could not be read as the achievement record; starting a fresh one");
        achievementSaveData = AchievementSaveDataClass();
        return;
    }
    // The shared record is replaced only after the checks, so a failed read never leaves it half
    // filled.
    achievementSaveData = std::move(*read);
}

void AchievementsManager::Save() {
    if (!engine::FileAccess::writeAll(saveDataLocation, engine::toJsonText(achievementSaveData, false)))
        warn("Could not write " + saveDataLocation + "; the achievements stay as they were on disk");
}

// Stops at the first type with a star missing. The tier must be 0 to 2, since the star lookup
// throws outside that range.
bool AchievementsManager::VerifyTrophyTierUnlocked(int previousTier) {
    for (int type = 0; type < static_cast<int>(TrophyTierClass::kTypes); ++type)
        if (!achievementSaveData.AllStarsCollected(previousTier, type)) return false;
    return true;
}
