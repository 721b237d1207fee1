#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/JsonRecord.h"

namespace engine {

// Reads a record's file for its loader, once: a missing file is no record (and nothing to
// report); a file that cannot serve as a record (not a regular file, a looping link, larger
// than kMaxBytes, unreadable, not a JSON object) is logged in one line and gives no record
// either; fields that were missing or unfit are logged and keep their defaults.
class RecordFile {
public:
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    enum class Outcome { Missing, Unusable, Read };

    // The whole text of a file of at most kMaxBytes.
    struct Text {
        Outcome outcome = Outcome::Missing;
        std::string text;
        std::string problem;  // why it is Unusable
    };
    static Text readText(const std::string& path);

    template <class T>
    struct Loaded {
        Outcome outcome = Outcome::Missing;
        std::optional<T> record;
        JsonFallbacks fellBack;
    };

    // `name` is how the log names the file ("settings.json"); `fallingBack` ends the one log line
    // about a file that cannot serve ("using the default settings").
    template <class T>
    static Loaded<T> load(const std::string& path, const std::string& name, Log& log,
                          const std::string& fallingBack = "using a fresh record") {
        Loaded<T> loaded;
        const Text file = readText(path);
        loaded.outcome = file.outcome;
        if (file.outcome == Outcome::Unusable) log.warning(name + " " + file.problem + "; " + fallingBack);
        if (file.outcome != Outcome::Read) return loaded;
        JsonRecordRead<T> read = readJsonRecord<T>(file.text);
        if (!read.record) {
            loaded.outcome = Outcome::Unusable;
            log.warning(name + " is not a JSON object of its record; " + fallingBack);
            return loaded;
        }
        loaded.record = std::move(read.record);
        loaded.fellBack = std::move(read.fellBack);
        if (!loaded.fellBack.empty()) log.info(name + ": kept the defaults of " + joined(loaded.fellBack));
        return loaded;
    }

private:
    static std::string joined(const JsonFallbacks& fields);
};

}  // namespace engine
