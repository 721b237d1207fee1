#pragma once

#include "engine/io/JsonRecord.h"

// The zombie game's record: the best time in seconds for 25 hits, 0 while there is none.
class PumpkinZombiesSaveData {
public:
    float highScore = 0;

    void MendAfterReading(engine::JsonFallbacks& fellBack) {
        engine::mendNegativeBest(highScore, "highScore", fellBack);
    }

    MUDDLE_JSON_RECORD(PumpkinZombiesSaveData, highScore)
};
