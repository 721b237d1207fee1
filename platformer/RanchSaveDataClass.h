#pragma once

#include "engine/io/JsonRecord.h"

// The platformer's record in ranchSaveData.json: the best number of bottles caught in one run.
class RanchSaveDataClass {
public:
    int score = 0;

    void MendAfterReading(engine::JsonFallbacks& fellBack) {
        engine::mendNegativeBest(score, "score", fellBack);
    }

    MUDDLE_JSON_RECORD(RanchSaveDataClass, score)
};
