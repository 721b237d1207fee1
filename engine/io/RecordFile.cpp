/*
 * Reads a small file whole into memory and turns each failure into an outcome plus a short phrase.
 * readText opens the path once and then works on that descriptor alone, so the type and size
 * checks concern the same file that is read. The phrases have no subject because load puts the
 * file's name in front of them.
 */
#include "engine/io/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Closes the descriptor however reading ends.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

std::string tooLarge() {
    return "is larger than " + std::to_string(RecordFile::kMaxBytes / 1024) + " KB";
}

}  // namespace

RecordFile::Text RecordFile::readText(const std::string& path) {
    Text result;
    // Non-blocking, so a FIFO in the record's place cannot hang the app; it is refused below.
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) {
        // Not an error: the outcome stays Missing and the problem stays empty, so load logs
        // nothing.
        if (errno == ENOENT) return result;
        result.outcome = Outcome::Unusable;
        result.problem =
            errno == ELOOP ? "is a looping link" : std::string("cannot be read: ") + std::strerror(errno);
        return result;
    }
    struct stat info {};
    // Set before the checks so that each early return below reports failure; only a complete read
    // changes it.
    result.outcome = Outcome::Unusable;
    if (::fstat(file.fd, &info) != 0) {
        result.problem = std::string("cannot be read: ") + std::strerror(errno);
        return result;
    }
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
    // A file of exactly 1048576 bytes gets one more read, which returns 0 and accepts it; a single
    // byte more ends the loop and is refused below.
    while (text.size() <= kMaxBytes) {
        const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        // A signal interrupted the read before it delivered data, so it is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.problem = std::string("cannot be read: ") + std::strerror(errno);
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

std::string RecordFile::joined(const JsonFallbacks& fields) {
    std::string out;
    for (const std::string& field : fields) out += (out.empty() ? "" : ", ") + field;
    return out;
}

}  // namespace engine
