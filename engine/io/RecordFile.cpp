/*
 * Reads a record's file into memory with a verdict, sets aside files that cannot serve, and writes
 * new text over old. Loading starts in readText, whose outcome decides what follows: damaged files
 * go to keepDamaged, and a record with fields that fell back goes to reportFallbacks. Saving runs
 * readText again, so a file that cannot be read at that moment is not replaced. The functions
 * share no state; each takes the path, the name for the log and the log itself.
 */
#include "engine/io/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/io/FileAccess.h"
#include "engine/io/KeptCopies.h"

namespace engine {

namespace {

// Closes the descriptor however reading ends.
struct FileDescriptor {
    // Negative when open failed, in which case there is nothing to close.
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Starts with a verb, like the other problem texts, because callers put the record's name in front
// of it.
std::string tooLarge() {
    return "is larger than " + std::to_string(RecordFile::kMaxBytes / 1024) + " KB";
}

std::string cannotBeRead(int error) {
    return std::string("cannot be read (") + std::strerror(error) + ")";
}

std::string fileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

RecordFile::Text RecordFile::readText(const std::string& path) {
    Text result;
    // Non-blocking, so a FIFO in the record's place cannot hang the app; it is refused below.
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) {
        // A link whose target is gone also gives ENOENT, so it counts as Missing and nothing is
        // moved aside.
        if (errno == ENOENT) return result;
        if (errno == ELOOP) {
            result.outcome = Outcome::Damaged;
            result.problem = "is a looping link";
        } else {
            result.outcome = Outcome::Unreadable;
            result.problem = cannotBeRead(errno);
        }
        return result;
    }
    struct stat info {};
    // The outcome is set ahead of each group of checks so that their early returns carry it:
    // Unreadable for fstat, Damaged for the kind and size checks. Read is set only once the whole
    // text is in.
    result.outcome = Outcome::Unreadable;
    if (::fstat(file.fd, &info) != 0) {
        result.problem = cannotBeRead(errno);
        return result;
    }
    result.outcome = Outcome::Damaged;
    if (!S_ISREG(info.st_mode)) {
        result.problem = S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file";
        return result;
    }
    if (static_cast<std::size_t>(info.st_size) > kMaxBytes) {
        result.problem = tooLarge();
        return result;
    }
    // Read to the end, however much the file grew since fstat, but never past the limit.
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[65536];
    // Exactly 1048576 bytes still gets one more read: an end of file there accepts the text, while
    // one further byte makes it too large. At most one chunk is held beyond the limit.
    while (text.size() <= kMaxBytes) {
        const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        // A signal interrupted the read before any data came; that is no failure, so try again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.outcome = Outcome::Unreadable;
            result.problem = cannotBeRead(errno);
            return result;
        }
        if (n == 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
    }
    if (text.size() > kMaxBytes) {
        result.problem = tooLarge();
        return result;
    }
    result.outcome = Outcome::Read;
    result.text = std::move(text);
    return result;
}

std::string RecordFile::stampNow() {
    Engine* live = Engine::current();
    // With a live engine its clock names the copies, so they follow whatever time that clock
    // gives.
    const WallClock::TimePoint now =
        live ? live->system<WallClock>().now() : std::chrono::system_clock::now();
    return WallClock::stamp(now);
}

std::string RecordFile::keepDamaged(const std::string& path, const std::string& name,
                                    const std::string& problem, const std::string& fallingBack, Log& log) {
    std::string whyNot;
    const std::optional<std::string> kept = KeptCopies::moveAside(path, stampNow(), whyNot);
    // The empty result tells the caller that no kept copy exists; the damaged file is still at its
    // path.
    if (!kept) {
        log.warning(name + " " + problem + "; it could not be kept aside (" + whyNot +
                    "), so it is left as it is; " + fallingBack);
        return {};
    }
    log.warning(name + " " + problem + "; kept it as " + fileNameOf(*kept) + "; " + fallingBack);
    return *kept;
}

std::string RecordFile::reportFallbacks(const std::string& path, const std::string& name,
                                        const std::string& text, const JsonFallbacks& fellBack, Log& log) {
    std::string fields;
    bool lost = false;
    for (const JsonFallback& field : fellBack) {
        fields += (fields.empty() ? "" : "; ") + field.path + " " + field.why;
        // One field that lost something is enough to call for a copy of the whole file.
        lost = lost || field.lost;
    }
    if (!lost) {
        log.info(name + " read in part (the rest keeps its defaults): " + fields);
        return {};
    }
    std::string whyNot;
    // Copies the text this load parsed instead of reading the file again, so the copy matches what
    // the log line describes.
    const std::optional<std::string> kept = KeptCopies::copyAside(path, text, stampNow(), whyNot);
    log.warning(name + " read in part (the rest keeps its defaults): " + fields +
                (kept ? "; the file as it was is kept as " + fileNameOf(*kept)
                      : "; the file as it was could not be kept aside (" + whyNot + ")"));
    return kept.value_or("");
}

bool RecordFile::save(const std::string& path, const std::string& name, const std::string& text, Log& log) {
    // The same limit as in readText, so a record that is saved can also be loaded again.
    if (text.size() > kMaxBytes) {
        log.warning("Could not write " + path + ": the record came to " + std::to_string(text.size()) +
                    " bytes, more than a start would read; the file stays as it was");
        return false;
    }
    // Only Unreadable stops the write. Missing, Damaged and Read all go on to it, so setting a
    // damaged file aside is left to loading.
    if (const Text there = readText(path); there.outcome == Outcome::Unreadable) {
        log.warning("Could not write " + path + ": the " + name + " there " + there.problem +
                    " and is not written over");
        return false;
    }
    if (!FileAccess::writeAll(path, text)) {
        log.warning("Could not write " + path + "; the " + name + " on disk stays as it was");
        return false;
    }
    return true;
}

}  // namespace engine
