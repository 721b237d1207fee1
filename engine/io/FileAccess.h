#pragma once

#include <optional>
#include <string>

namespace engine {

// Whole-file access for the app's records.
class FileAccess {
public:
    // Whether anything is at the path: a file, but also a folder, a FIFO or a link (even a broken
    // or looping one), so that a loader goes on to read it and reports what cannot serve as its
    // record instead of quietly taking it for a first start.
    static bool exists(const std::string& path);
    // The whole file, read once, or nothing when it cannot be read, is not a regular file or is
    // larger than RecordFile::kMaxBytes (`problem`, when given, says which).
    static std::optional<std::string> readAll(const std::string& path, std::string* problem = nullptr);
    // Replaces the file atomically: the text goes to a temporary file of its own beside it
    // (created exclusively, never through a link), reaches the disk, and is then renamed over the
    // old one, so a failed or interrupted write, or two writers at once, leave a whole file.
    static bool writeAll(const std::string& path, const std::string& text);
    // True when the file is gone afterwards (also when there was none).
    static bool remove(const std::string& path);
    // Removes the temporary files that writers killed mid-write left in the folder (those of
    // processes still running are theirs and stay). Returns how many went.
    static int removeStaleTemporaries(const std::string& folder);
};

}  // namespace engine
