/*
 * Finds the app's folder and makes it ready for use. The path is built from the environment alone
 * and touches no disk folder of the app; prepare() then creates the folder, probes it, locks it
 * and cleans it, stopping at the first step that fails. The caller must keep the returned lock for
 * as long as it uses the folder.
 */
#include "engine/io/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/io/FileAccess.h"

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
    // The result of create_directories is no guide, since it is false for a folder that already
    // exists; what counts is that a folder is there now.
    return std::filesystem::is_directory(path, ec);
}

std::optional<std::string> DataFolder::whyNotWritable(const std::string& path) {
    const std::string probe = path + "/.muddle-probe-" + std::to_string(::getpid());
    // O_EXCL refuses a name that is already there, so the probe never overwrites or removes an
    // existing file.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return std::string(std::strerror(errno));
    const bool written = ::write(fd, "probe", 5) == 5;
    // Saved at once, because close and unlink may change errno.
    const int writeError = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) return std::string(std::strerror(writeError));
    return std::nullopt;
}

std::optional<DataFolderLock> DataFolder::prepare(const std::string& path, std::string& problem) {
    const std::string folder = "the data folder " + path;
    if (path.empty()) {
        problem = "the data folder cannot be an empty path";
        return std::nullopt;
    }
    if (!ensureExists(path)) {
        problem = folder + " cannot be created";
        return std::nullopt;
    }
    if (const std::optional<std::string> why = whyNotWritable(path)) {
        problem = folder + " cannot be written (" + *why + ")";
        return std::nullopt;
    }
    std::string lockProblem;
    std::optional<DataFolderLock> lock = DataFolderLock::take(path, lockProblem);
    if (!lock) {
        problem = folder + " " + lockProblem;
        return std::nullopt;
    }
    // Only under the lock: before it, a temporary file could belong to a save another app is still
    // making.
    FileAccess::removeStaleTemporaries(path);  // left by a save that was cut short
    return lock;
}

}  // namespace engine
