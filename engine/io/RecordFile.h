#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/JsonRecord.h"

namespace engine {

// How every record of the app meets its file, so that a child's progress is never lost:
// - a missing file is no record, and nothing to report;
// - a file that cannot be read for a passing reason (no permission, a read error) is left as it
//   is, and `save` will not write over it while it stays so;
// - a file that cannot serve as the record at all (not JSON, cut short, not a regular file, a
//   looping link, larger than kMaxBytes) is moved aside with a dated name (KeptCopies) before a
//   fresh record takes its place;
// - a record read in part (values of the wrong kind, lists of another length, fields out of
//   range) keeps what could be read; each field that fell back is named in the log with why, and
//   when something of the file went unused, the file as it was is copied aside first.
// Each of these is one line in the log.
class RecordFile {
public:
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    enum class Outcome {
        Missing,
        Unreadable,  // left alone for now
        Damaged,     // moved aside (or, when even that failed, left in place)
        Read,
    };

    // The whole text of a file of at most kMaxBytes.
    struct Text {
        Outcome outcome = Outcome::Missing;
        std::string text;
        std::string problem;  // why it is Unreadable or Damaged
    };
    static Text readText(const std::string& path);

    template <class T>
    struct Loaded {
        Outcome outcome = Outcome::Missing;
        std::optional<T> record;
        JsonFallbacks fellBack;
        std::string keptAs;  // the kept copy, if one was made
    };

    // `name` is how the log names the file ("settings.json"); `fallingBack` ends the line about a
    // file that gives no record ("using the default settings").
    template <class T>
    static Loaded<T> load(const std::string& path, const std::string& name, Log& log,
                          const std::string& fallingBack = "using a fresh record") {
        Loaded<T> loaded;
        const Text file = readText(path);
        loaded.outcome = file.outcome;
        if (file.outcome == Outcome::Missing) return loaded;
        if (file.outcome == Outcome::Unreadable) {
            log.warning(name + " " + file.problem + "; it is left as it is and not written over; " +
                        fallingBack);
            return loaded;
        }
        if (file.outcome == Outcome::Damaged) {
            loaded.keptAs = keepDamaged(path, name, file.problem, fallingBack, log);
            return loaded;
        }
        JsonRecordRead<T> read = readJsonRecord<T>(file.text);
        if (!read.record) {
            loaded.outcome = Outcome::Damaged;
            loaded.keptAs = keepDamaged(path, name, read.problem, fallingBack, log);
            return loaded;
        }
        loaded.record = std::move(read.record);
        loaded.fellBack = std::move(read.fellBack);
        if (!loaded.fellBack.empty())
            loaded.keptAs = reportFallbacks(path, name, file.text, loaded.fellBack, log);
        return loaded;
    }

    // Writes the record's text over its file, unless the file there cannot be read for a passing
    // reason, or the text is more than a load would take. Each refusal or failure is one warning.
    static bool save(const std::string& path, const std::string& name, const std::string& text, Log& log);

    // The date stamp for kept copies: the live engine's wall clock, or the system's.
    static std::string stampNow();

private:
    static std::string keepDamaged(const std::string& path, const std::string& name,
                                   const std::string& problem, const std::string& fallingBack, Log& log);
    static std::string reportFallbacks(const std::string& path, const std::string& name,
                                       const std::string& text, const JsonFallbacks& fellBack, Log& log);
};

}  // namespace engine
