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

    // The record in the file, or nothing when there is no file or it does not hold a record
    // (noted in the log).
    static std::optional<MatchItSaveDataClass> readFile(const std::string& path, engine::Log& log);
    bool writeFile(const std::string& path) const;

    MUDDLE_JSON_RECORD(MatchItSaveDataClass, bestTimeString, bestTimeFloat)
};
