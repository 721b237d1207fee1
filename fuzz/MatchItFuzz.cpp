// matchItSaveData.json: Divaz-Iz's best times, and the best time the achievements menu shows.
#include "engine/core/Log.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFile.h"
#include "matchit/MatchItSaveDataClass.h"
#include "progress/UIHighScoreDisplay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so one folder serves all inputs of the process and each input overwrites the last.
    static FuzzFile file;
    engine::Log log;
    const std::optional<MatchItSaveDataClass> record =
        MatchItSaveDataClass::readFile(file.write(data, size), log);
    if (record) {
        const auto levels = static_cast<std::size_t>(MatchItSaveDataClass::kLevelCount);
        // Longer lists are accepted; only a list with fewer slots than levels breaks the property.
        fuzzRequire(record->bestTimeString.size() >= levels && record->bestTimeFloat.size() >= levels,
                    "every level has a slot");
        requireRoundTrip(*record);
    }
    // The score display gets the raw input even when the loader refused it, so it has to cope with
    // damaged text by itself.
    const std::string text(reinterpret_cast<const char*>(data), size);
    UIHighScoreDisplay::ScoreText(UIHighScoreDisplay::Game::MatchIt, &text);
    return 0;
}
