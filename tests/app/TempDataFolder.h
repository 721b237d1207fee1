/*
 * Gives a test its own folder on disk, with helpers to name and write files in it.
 */
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/io/FileAccess.h"

// A fresh, empty data folder for one test, removed afterwards.
class TempDataFolder {
public:
    TempDataFolder() {
        static int counter = 0;
        // The process id separates programs running side by side, and the counter separates
        // folders within one program.
        path_ = std::filesystem::temp_directory_path() /
                ("muddle-app-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDataFolder() {
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the original still uses it.
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    void write(const std::string& name, const std::string& text) const { engine::FileAccess::writeAll(file(name), text); }

private:
    std::filesystem::path path_;
};
