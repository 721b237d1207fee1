#pragma once

#include <string>

namespace engine {

// Where the app keeps its files: --data-dir when given, otherwise the user's XDG data home
// ($XDG_DATA_HOME or ~/.local/share) under "wondrous-muddle".
class DataFolder {
public:
    static std::string defaultPath();
    // The app's folder in one of the user's XDG folders: $xdgVariable, else ~/underHome, else
    // the temporary folder (empty when there is none), under "wondrous-muddle".
    static std::string userFolder(const char* xdgVariable, const char* underHome);
    // Creates the folder (and its parents) if needed; false when that fails.
    static bool ensureExists(const std::string& path);
};

}  // namespace engine
