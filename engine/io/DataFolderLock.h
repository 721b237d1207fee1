#pragma once

#include <optional>
#include <string>

namespace engine {

// One data folder, one writer: an exclusive lock on the folder's lock file ("muddle.lock", which
// holds the number of the process that has it) for as long as this object lives. A second app
// on the same folder cannot take it and is told who has it; the lock goes with the process,
// however it ends.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "muddle.lock";

    // The lock, or nothing, and then `problem` says why ("is in use by process 4711").
    static std::optional<DataFolderLock> take(const std::string& folder, std::string& problem);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine
