#include "app/SettingsFile.h"

#include "engine/core/Log.h"
#include "engine/io/FileAccess.h"

namespace SettingsFile {

std::string pathIn(const std::string& dataFolder) { return dataFolder + "/" + kFileName; }

std::optional<Settings> read(const std::string& path, engine::Log& log) {
    if (!engine::FileAccess::exists(path)) return std::nullopt;
    const std::optional<std::string> text = engine::FileAccess::readAll(path);
    std::optional<Settings> settings = text ? engine::fromJsonText<Settings>(*text) : std::nullopt;
    if (!settings) {
        log.warning(std::string(kFileName) + " could not be read; using the default settings");
        return Settings("English", 0, 0);
    }
    return settings;
}

}  // namespace SettingsFile
