#include "app/SettingsFile.h"

#include "engine/core/Log.h"
#include "engine/io/RecordFile.h"

namespace SettingsFile {

std::string pathIn(const std::string& dataFolder) { return dataFolder + "/" + kFileName; }

std::optional<Settings> read(const std::string& path, engine::Log& log) {
    auto loaded = engine::RecordFile::load<Settings>(path, kFileName, log, "using the default settings");
    if (loaded.outcome == engine::RecordFile::Outcome::Missing) return std::nullopt;
    return loaded.record ? std::move(loaded.record) : Settings("English", 0, 0);
}

}  // namespace SettingsFile
