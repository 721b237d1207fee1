#pragma once

#include <vector>

#include "engine/io/JsonRecord.h"
#include "progress/AchievementClass.h"
#include "progress/TrophyTierClass.h"

// The whole achievement record, stored compactly as achievements.json. A fresh record has every
// slot filled: 3 tiers × 5 types × 3 star positions and 15 stickers, nothing collected, bronze chosen.
class AchievementSaveDataClass {
public:
    static constexpr std::size_t kTiers = 3;
    static constexpr std::size_t kStickers = kTiers * TrophyTierClass::kTypes;

    int currentTrophyTier = 0;
    bool silverTierUnlocked = false;
    bool goldTierUnlocked = false;
    std::vector<TrophyTierClass> trophyTier = std::vector<TrophyTierClass>(kTiers);
    // Sticker of a tier and type: tier + 3 × type.
    std::vector<AchievementClass> stickersCollectedSaveData = std::vector<AchievementClass>(kStickers);

    MUDDLE_JSON_RECORD(AchievementSaveDataClass, currentTrophyTier, silverTierUnlocked, goldTierUnlocked,
                       trophyTier, stickersCollectedSaveData)

    static int StickerIndex(int tier, int type) { return tier + static_cast<int>(kTiers) * type; }

    // A chosen tier that is not one of the three becomes bronze.
    void MendAfterReading(engine::JsonFallbacks& fellBack);

    // Whether every array has the size the hunt indexes by and the chosen tier is one of the three.
    // A file read into a record of another shape is not used: the hunt and the menus index it freely.
    bool HasExpectedShape() const;

    // The entry of a star position (1 to 3) of a tier and type. The record must have the expected shape.
    AchievementClass& Star(int tier, int type, int starPosition);
    const AchievementClass& Star(int tier, int type, int starPosition) const;
    // Whether all three star positions of a tier and type are collected.
    bool AllStarsCollected(int tier, int type) const;
};
