#pragma once

#include "engine/io/JsonRecord.h"

// The party-favour game's saved record: the best score ever reached.
struct PieSaveData {
    int highScore = 0;

    void MendAfterReading(engine::JsonFallbacks& fellBack) {
        engine::mendNegativeBest(highScore, "highScore", fellBack);
    }

    MUDDLE_JSON_RECORD(PieSaveData, highScore)
};
