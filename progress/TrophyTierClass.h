#pragma once

#include <vector>

#include "engine/io/JsonRecord.h"
#include "progress/TrophyTypeClass.h"

// One trophy tier: its five item types, indexed by type (Special, Glasses, Horse, Horseshoe, TopHat).
class TrophyTierClass {
public:
    static constexpr std::size_t kTypes = 5;

    std::vector<TrophyTypeClass> trophyType = std::vector<TrophyTypeClass>(kTypes);

    MUDDLE_JSON_RECORD(TrophyTierClass, trophyType)
};
