#pragma once

#include <optional>
#include <string>

namespace engine {

// Whole-file access for the app's records.
class FileAccess {
public:
    static bool exists(const std::string& path);
    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> readAll(const std::string& path);
    // Replaces the file atomically: the text goes to a temporary file beside it, which is then
    // renamed over the old one, so a failed or interrupted write leaves the old file intact.
    static bool writeAll(const std::string& path, const std::string& text);
    // True when the file is gone afterwards (also when there was none).
    static bool remove(const std::string& path);
};

}  // namespace engine
