#include "engine/io/FileAccess.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <random>
#include <system_error>

#include "engine/io/RecordFile.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {

// Temporary files are named ".NAME.tmp-PID-RANDOM" beside the file they will replace.
constexpr const char* kTemporaryMark = ".tmp-";

std::string temporaryNameFor(const std::filesystem::path& target, std::random_device& entropy) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string suffix;
    for (int i = 0; i < 4; ++i) {
        // Each draw gives four hex digits, lowest first (0x1a2b becomes "b2a1"), so four draws
        // make the 16 that writerOf demands.
        const unsigned bits = entropy();
        for (int j = 0; j < 4; ++j) suffix += kHex[(bits >> (4 * j)) & 15];
    }
    // Appended piece by piece: GCC 12 at -O3 misreads `"." + string` as an overlapping copy.
    std::string name = ".";
    name += target.filename().string();
    name += kTemporaryMark;
    name += std::to_string(::getpid());
    name += "-";
    name += suffix;
    return (target.parent_path() / name).string();
}

// The pid in a temporary file's name, or nothing when the name is not one of ours.
std::optional<pid_t> writerOf(const std::string& name) {
    if (name.empty() || name[0] != '.') return std::nullopt;
    // Searches from the end, since the target's own name may contain the mark. An index below 2
    // would leave no name between the leading dot and the mark.
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark < 2) return std::nullopt;
    const std::string rest = name.substr(mark + std::char_traits<char>::length(kTemporaryMark));
    const std::size_t dash = rest.find('-');
    // For "123-0123456789abcdef" the dash is at 3 and the size is 20, so 20 - 3 - 1 = 16 digits
    // follow.
    if (dash == std::string::npos || dash == 0 || rest.size() - dash - 1 != 16) return std::nullopt;
    if (rest.find_first_not_of("0123456789") < dash) return std::nullopt;
    if (rest.find_first_not_of("0123456789abcdef", dash + 1) != std::string::npos) return std::nullopt;
    try {
        const long long pid = std::stoll(rest.substr(0, dash));
        // kill takes zero and negative numbers as process groups, so only a positive pid may get
        // through.
        if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
        return static_cast<pid_t>(pid);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool writeWhole(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        // A signal that arrives before any byte is written is no failure; a short write just moves
        // the start of the next one.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable. In the browser the data folder is kept in IndexedDB: the page
// stores every file changed since it last did, in one transaction (web/app.js), so a tab closed
// during a save keeps the old file or the new one.
void syncFolder(const std::filesystem::path& folder) {
#ifdef __EMSCRIPTEN__
    (void)folder;
    EM_ASM({
        if (Module.persistDataFolder) Module.persistDataFolder();
    });
    return;
#endif
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool FileAccess::exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::optional<std::string> FileAccess::readAll(const std::string& path, std::string* problem) {
    RecordFile::Text file = RecordFile::readText(path);
    if (problem) *problem = file.outcome == RecordFile::Outcome::Missing ? "does not exist" : file.problem;
    if (file.outcome != RecordFile::Outcome::Read) return std::nullopt;
    return std::move(file.text);
}

bool FileAccess::writeAll(const std::string& path, const std::string& text) {
    const std::filesystem::path target(path);
    std::random_device entropy;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = temporaryNameFor(target, entropy);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a name already taken is worth another random suffix; other errors would come back
        // on each attempt.
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    // The data must be on disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    bool ok = writeWhole(fd, text) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    // The temporary file shares the target's folder, which keeps the rename within one directory;
    // on failure the old file stays as it was.
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

bool FileAccess::remove(const std::string& path) {
    std::error_code ec;
    const bool removed = std::filesystem::remove(path, ec);
    if (removed) syncFolder(std::filesystem::path(path).parent_path());
    return !std::filesystem::exists(path, ec);
}

int FileAccess::removeStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    int removed = 0;
    // A folder that cannot be opened gives an empty iteration, so the result is 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::optional<pid_t> writer = writerOf(entry.path().filename().string());
        if (!writer || !entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
        // A writer that still runs may be about to rename its file.
        if (*writer == ::getpid() || ::kill(*writer, 0) == 0 || errno == EPERM) continue;
        if (std::filesystem::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace engine
