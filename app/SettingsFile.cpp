/*
 * Turns settings.json into a Settings record in two ways. `read` replaces an unknown language or
 * an out-of-range countdown and logs a warning, while `peek` hands over whatever the text parses
 * to. The replacements are made in the returned record only, so the file keeps its old values
 * until something saves.
 */
#include "app/SettingsFile.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/io/RecordFile.h"

namespace SettingsFile {

std::string pathIn(const std::string& dataFolder) { return dataFolder + "/" + kFileName; }

std::optional<Settings> read(const std::string& path, engine::Log& log) {
    auto loaded = engine::RecordFile::load<Settings>(path, kFileName, log, "using the default settings");
    // Only a missing file returns nothing, leaving the defaults to the caller; a file that exists
    // but yields no record gets them here and still passes the checks below.
    if (loaded.outcome == engine::RecordFile::Outcome::Missing) return std::nullopt;
    Settings settings =
        loaded.record ? std::move(*loaded.record) : Settings(Settings::kDefaultLanguage, 0, 0);
    // A language no table has would leave every label blank: it is as unreadable as a number there.
    if (!Settings::isKnownLanguage(settings.language)) {
        log.warning(std::string(kFileName) + ": unknown language \"" + settings.language + "\"; using " +
                    Settings::kDefaultLanguage);
        settings.language = Settings::kDefaultLanguage;
    }
    // A countdown outside the slider's range flashes the banner for a frame or never ends.
    const float pauseTime =
        std::clamp(settings.pauseTime, Settings::kShortestPauseTime, Settings::kLongestPauseTime);
    // A stored 0.2 becomes 0.5 and 60 becomes 10, each with a warning; 2.5 passes unchanged.
    if (pauseTime != settings.pauseTime) {
        log.warning(std::string(kFileName) + ": pauseTime " + engine::NumberFormat::toText(settings.pauseTime) +
                    " is outside " + engine::NumberFormat::toText(Settings::kShortestPauseTime) + " to " +
                    engine::NumberFormat::toText(Settings::kLongestPauseTime) + " seconds; using " +
                    engine::NumberFormat::toText(pauseTime));
        settings.pauseTime = pauseTime;
    }
    return settings;
}

std::optional<Settings> peek(const std::string& path) {
    const engine::RecordFile::Text file = engine::RecordFile::readText(path);
    if (file.outcome != engine::RecordFile::Outcome::Read) return std::nullopt;
    // Language and pauseTime are unchecked here, so the caller must cope with a language it does
    // not know.
    return engine::fromJsonText<Settings>(file.text);
}

}  // namespace SettingsFile
