#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A file in a folder of this process's own that holds the current input, so a loader reads it
// the way the app reads its records: through the file system, with its size limit and checks.
class FuzzFile {
public:
    FuzzFile();
    ~FuzzFile();
    FuzzFile(const FuzzFile&) = delete;
    FuzzFile& operator=(const FuzzFile&) = delete;

    // Replaces the file's content; returns its path.
    const std::string& write(const std::uint8_t* data, std::size_t size);
    const std::string& path() const { return path_; }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    std::string path_;
};
