#pragma once

#include "engine/io/JsonRecord.h"
#include "progress/AchievementClass.h"

// One of the three places an item type is hidden on a tier.
class StarPositionClass {
public:
    AchievementClass saveData;

    MUDDLE_JSON_RECORD(StarPositionClass, saveData)
};
