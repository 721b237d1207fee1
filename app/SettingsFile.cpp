#include "app/SettingsFile.h"

#include "engine/core/Log.h"
#include "engine/io/RecordFile.h"

namespace SettingsFile {

std::string pathIn(const std::string& dataFolder) { return dataFolder + "/" + kFileName; }

std::optional<Settings> read(const std::string& path, engine::Log& log) {
    auto loaded = engine::RecordFile::load<Settings>(path, kFileName, log);
    if (loaded.outcome == engine::RecordFile::Outcome::Missing) return std::nullopt;
    if (!loaded.record) {
        log.warning(std::string(kFileName) + " could not be read; using the default settings");
        return Settings("English", 0, 0);
    }
    return std::move(loaded.record);
}

}  // namespace SettingsFile
