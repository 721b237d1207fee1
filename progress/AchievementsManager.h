#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "progress/AchievementSaveDataClass.h"

class GameManagePie;
class MatchItGameManager;
class RanchGameControllerScript;
class StickerGameScript;
class ZombieGameManager;

// Owns the one achievement record of the app and, when the main scene wakes, makes sure every
// save file exists in its current form: first each game's, then achievements.json.
class AchievementsManager : public engine::Component {
public:
    static constexpr const char* kFileName = "/achievements.json";

    // The one record; every part of the app reads and writes it in place.
    static AchievementSaveDataClass achievementSaveData;
    static std::string saveDataLocation;

    // The game controllers whose save files the set-up (and the data deletion) looks after, in the
    // order they are set up.
    engine::Ref<StickerGameScript> stickerSaveSource;
    engine::Ref<MatchItGameManager> matchItSaveSource;
    engine::Ref<RanchGameControllerScript> ranchSaveSource;
    engine::Ref<GameManagePie> pieSaveSource;
    engine::Ref<ZombieGameManager> zombieSaveSource;

    // Reads achievements.json into the record, or makes a fresh record when there is no file (a
    // damaged file is kept beside it first, a record of another shape fitted; see RecordFile).
    static void Load();
    // Writes the whole record compactly over achievements.json.
    static void Save();
    // Whether every star position of every type of `previousTier` is collected.
    static bool VerifyTrophyTierUnlocked(int previousTier);

    // Every game's save file, then the achievement record's own: loaded (or fresh) and written back.
    void InitializeSaveDataFiles();
    // The games' half of it: each referenced controller reads its file (or makes a fresh record)
    // and writes it back; a missing reference is logged and skipped. The data deletion reuses it.
    void InitializeGameSaveFiles();

    void onWake() override;
};
