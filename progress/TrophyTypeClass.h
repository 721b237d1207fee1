#pragma once

#include <vector>

#include "engine/io/JsonRecord.h"
#include "progress/StarPositionClass.h"

// One item type of a tier: its three star positions, indexed by star position − 1.
class TrophyTypeClass {
public:
    static constexpr std::size_t kStarPositions = 3;

    std::vector<StarPositionClass> starPosition = std::vector<StarPositionClass>(kStarPositions);

    MUDDLE_JSON_RECORD(TrophyTypeClass, starPosition)
};
