#pragma once

#include <optional>
#include <string>

#include "app/Settings.h"

namespace engine {
class Log;
}

// Where settings.json lives and how it is read; shared by the settings manager and the loading
// screen, which reads the file before the manager exists.
namespace SettingsFile {

inline constexpr const char* kFileName = "settings.json";

// The data folder followed by "/settings.json".
std::string pathIn(const std::string& dataFolder);

// Nothing when there is no file. A file that cannot be read as a settings object gives the
// defaults (noted in the log); keys that are missing or of the wrong type keep their defaults, and
// so does a language that is not one of the seven (noted in the log).
std::optional<Settings> read(const std::string& path, engine::Log& log);

// The settings as the file holds them, for the loading screen's glance before the settings
// manager reads the file: nothing is logged, moved aside or kept, so that what is wrong with the
// file is said once, by `read`. Nothing when the file gives no settings object.
std::optional<Settings> peek(const std::string& path);

}  // namespace SettingsFile
