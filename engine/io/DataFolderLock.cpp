/*
 * Holds a folder for one process through flock on a file inside it. The lock belongs to the open
 * descriptor, so owning fd_ is owning the lock: moves hand it over, and closing it lets the next
 * process in. The file itself stays behind, and its presence alone means nothing.
 */
#include "engine/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// The process number the holder wrote into the lock file, as text ("" when there is none).
std::string holderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string holder(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    // Anything but digits counts as no holder: "4711\n" gives "4711", while other text gives "".
    return holder.find_first_not_of("0123456789") == std::string::npos ? holder : "";
}

}  // namespace

std::optional<DataFolderLock> DataFolderLock::take(const std::string& folder, std::string& problem) {
    const std::string path = folder + "/" + kFileName;
    // Opened without O_TRUNC, since the file may hold the number of the process that has the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        problem = std::string("cannot be locked (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    // Owns the descriptor from here on, so the failing returns below close it.
    DataFolderLock lock(fd);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            const std::string holder = holderOf(fd);
            problem = (holder.empty() ? "is in use by another app" : "is in use by process " + holder) +
                      "; one app at a time keeps its files there";
        } else {
            problem = std::string("cannot be locked (") + std::strerror(errno) + ")";
        }
        return std::nullopt;
    }
    // Only for what another instance tells its user; the lock holds without it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, or a shorter number would leave old digits behind: "99\n" over "12345\n"
    // would read "99\n45\n".
    [[maybe_unused]] const bool noted = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) ==
                                                                       static_cast<ssize_t>(pid.size());
    return lock;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // Gives up the lock held so far before taking over the other one.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
