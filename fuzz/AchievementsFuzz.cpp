// achievements.json: the record the hunt and the achievements menu index by tier, type and star.
#include "fuzz/RecordFuzz.h"
#include "progress/AchievementSaveDataClass.h"

// Exercises the lookups the game makes on a loaded record. Visiting each tier and type pair is the
// real test, as an index that leads outside the data shows up here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto loaded = loadRecordFuzz<AchievementSaveDataClass>(data, size, "achievements.json");
    // The loops below index by fixed counts, so a record of another shape is dropped first.
    if (!loaded.record || !loaded.record->HasExpectedShape()) return 0;
    const AchievementSaveDataClass& record = *loaded.record;
    int collected = 0;
    for (int tier = 0; tier < static_cast<int>(AchievementSaveDataClass::kTiers); ++tier)
        for (int type = 0; type < static_cast<int>(TrophyTierClass::kTypes); ++type) {
            collected += record.AllStarsCollected(tier, type) ? 1 : 0;
            // at() throws when the sticker index is out of range, which ends the run as a failure.
            collected +=
                record.stickersCollectedSaveData
                        .at(static_cast<std::size_t>(AchievementSaveDataClass::StickerIndex(tier, type)))
                        .collected
                    ? 1
                    : 0;
        }
    fuzzRequire(collected >= 0, "stars and stickers count");
    return 0;
}
