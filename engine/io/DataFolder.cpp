/*
 * Picks the app's per-user folder from the environment and creates folders on request; picking a
 * path does not create it.
 */
#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

std::string DataFolder::defaultPath() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

std::string DataFolder::userFolder(const char* xdgVariable, const char* underHome) {
    namespace fs = std::filesystem;
    fs::path base;
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / underHome;
    } else {
        std::error_code ec;
        base = fs::temp_directory_path(ec);
        if (ec) return {};
    }
    return (base / "wondrous-muddle").string();
}

bool DataFolder::ensureExists(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // Asks the disk, because create_directories returns false for a folder that already exists.
    return std::filesystem::is_directory(path, ec);
}

}  // namespace engine
