/*
 * Builds a path from the run's name and the process number and removes whatever is there at both
 * ends of the object's life; the constructor does not create the folder.
 */
#include "tools/OwnDataFolder.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

OwnDataFolder::OwnDataFolder(const std::string& runName) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    path_ = (base / ("muddle-" + runName + "-" + std::to_string(::getpid()))).string();
    fs::remove_all(path_, ec);  // left by an earlier process of the same number
}

OwnDataFolder::~OwnDataFolder() {
    // The overload with an error code reports failure without throwing, as a destructor must not
    // throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
