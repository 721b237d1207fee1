/*
 * Checks, mends and indexes the achievement record. Star and AllStarsCollected look entries up in
 * the nested lists, so a record read from a file has to pass HasExpectedShape before it takes the
 * place of the one in use.
 */
#include "progress/AchievementSaveDataClass.h"

bool AchievementSaveDataClass::HasExpectedShape() const {
    if (currentTrophyTier < 0 || currentTrophyTier >= static_cast<int>(kTiers)) return false;
    if (trophyTier.size() != kTiers || stickersCollectedSaveData.size() != kStickers) return false;
    for (const TrophyTierClass& tier : trophyTier) {
        if (tier.trophyType.size() != TrophyTierClass::kTypes) return false;
        for (const TrophyTypeClass& type : tier.trophyType)
            if (type.starPosition.size() != TrophyTypeClass::kStarPositions) return false;
    }
    return true;
}

void AchievementSaveDataClass::MendAfterReading(engine::JsonFallbacks& fellBack) {
    if (currentTrophyTier >= 0 && currentTrophyTier < static_cast<int>(kTiers)) return;
    engine::noteFallback(
        fellBack, "currentTrophyTier",
        "is " + std::to_string(currentTrophyTier) + ", not a tier from 0 to 2, so bronze is chosen", true);
    currentTrophyTier = 0;
}

// Positions count from 1 and the list from 0, so position 3 is element 2. An index outside the
// lists, including position 0, which wraps to a huge value, makes at() throw std::out_of_range.
AchievementClass& AchievementSaveDataClass::Star(int tier, int type, int starPosition) {
    return trophyTier.at(static_cast<std::size_t>(tier))
        .trophyType.at(static_cast<std::size_t>(type))
        .starPosition.at(static_cast<std::size_t>(starPosition - 1))
        .saveData;
}

const AchievementClass& AchievementSaveDataClass::Star(int tier, int type, int starPosition) const {
    // The other overload only looks the entry up, so casting const away changes nothing in the
    // record, and the result is const again on return.
    return const_cast<AchievementSaveDataClass&>(*this).Star(tier, type, starPosition);
}

bool AchievementSaveDataClass::AllStarsCollected(int tier, int type) const {
    for (int position = 1; position <= static_cast<int>(TrophyTypeClass::kStarPositions); ++position)
        if (!Star(tier, type, position).collected) return false;
    return true;
}
