#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace engine {
class Log;
}

// The best time of each Divaz-Iz board, one slot per level, kept in matchItSaveData.json.
class MatchItSaveDataClass {
public:
    static constexpr const char* kFileName = "/matchItSaveData.json";
    static constexpr int kLevelCount = 3;

    // As the stopwatch shows it ("1:05"); empty while a level has no best time.
    std::vector<std::string> bestTimeString{"0:00", "", ""};
    // Unrounded seconds; 0 means no best time yet.
    std::vector<float> bestTimeFloat{0, 0, 0};

    // Gives both lists at least `levels` slots, so a short list in a file cannot be read past.
    void ensureLevels(int levels = kLevelCount);

    // Per level: a best time that cannot be one (below 0) counts as no best, a shown time without
    // seconds behind it goes, and a shown time that is not "M:SS" is made again from the seconds.
    void MendAfterReading(engine::JsonFallbacks& fellBack);
    // Whether the text reads as the stopwatch shows a time ("0:44", "12:05").
    static bool IsTimeText(const std::string& text);

    // The record in the file, or nothing when there is no file or it does not hold a record
    // (noted in the log).
    static std::optional<MatchItSaveDataClass> readFile(const std::string& path, engine::Log& log);
    // False (and a warning in the log) when the file could not be written.
    bool writeFile(const std::string& path, engine::Log& log) const;

    MUDDLE_JSON_RECORD(MatchItSaveDataClass, bestTimeString, bestTimeFloat)
};
