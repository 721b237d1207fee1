// pieSaveData.json: the party-favour game's best score, and the score the achievements menu shows.
#include "fuzz/RecordFuzz.h"
#include "partypopper/PieSaveData.h"
#include "progress/UIHighScoreDisplay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto loaded = loadRecordFuzz<PieSaveData>(data, size, "pieSaveData.json");
    UIHighScoreDisplay::ScoreText(UIHighScoreDisplay::Game::PartyPopper, &loaded.text);
    return 0;
}
