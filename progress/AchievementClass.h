#pragma once

#include "engine/io/JsonRecord.h"

// One entry of the achievement record: a star position or a sticker.
class AchievementClass {
public:
    bool collected = false;
    // The achievements menu has played this entry's arrival animation.
    bool showcased = false;

    MUDDLE_JSON_RECORD(AchievementClass, collected, showcased)
};
