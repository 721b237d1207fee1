// ranchSaveData.json: Dario's best score, and the score the achievements menu shows.
#include "fuzz/RecordFuzz.h"
#include "platformer/RanchSaveDataClass.h"
#include "progress/UIHighScoreDisplay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto loaded = loadRecordFuzz<RanchSaveDataClass>(data, size, "ranchSaveData.json");
    UIHighScoreDisplay::ScoreText(UIHighScoreDisplay::Game::DariosAdventure, &loaded.text);
    return 0;
}
