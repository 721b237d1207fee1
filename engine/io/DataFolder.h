#pragma once

#include <optional>
#include <string>

#include "engine/io/DataFolderLock.h"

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
    // Whether a file can be made in the folder (a probe file is made and removed); nothing when it
    // can, otherwise why not ("Read-only file system").
    static std::optional<std::string> whyNotWritable(const std::string& path);
    // Makes the folder ready for one app to keep its files in: created if needed, writable,
    // locked for this process (for as long as the lock lives) and rid of the temporary files of
    // saves that were cut short. Nothing when it cannot be, and `problem` is one line that says
    // why ("the data folder DIR cannot be written (Permission denied)").
    static std::optional<DataFolderLock> prepare(const std::string& path, std::string& problem);
};

}  // namespace engine
