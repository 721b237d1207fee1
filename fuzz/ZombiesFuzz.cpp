// pumpkinZombiesSaveData.json: the zombie game's best time, shown on its page and in the menu.
#include "fuzz/RecordFuzz.h"
#include "progress/UIHighScoreDisplay.h"
#include "zombies/PumpkinZombiesSaveData.h"
#include "zombies/TimeText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto loaded = loadRecordFuzz<PumpkinZombiesSaveData>(data, size, "pumpkinZombiesSaveData.json");
    if (loaded.record) minutesAndSecondsText(loaded.record->highScore);
    UIHighScoreDisplay::ScoreText(UIHighScoreDisplay::Game::PumpkinZombies, &loaded.text);
    return 0;
}
