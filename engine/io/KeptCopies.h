#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Copies of a record's file kept beside it before the app writes a new record in its place: a
// file that could not be read at all is moved aside as "NAME.unreadable-STAMP", the file as it
// was before a partly read record was written back is copied to "NAME.repaired-STAMP" (STAMP the
// date and time in UTC, "20270103T134501"). The newest kKept of each file stay; older ones go.
class KeptCopies {
public:
    static constexpr std::size_t kKept = 5;
    static constexpr const char* kUnreadable = "unreadable";
    static constexpr const char* kRepaired = "repaired";

    // Moves whatever is at `path` (a file, a folder, a link) aside. The kept path, or nothing
    // (and `problem` says why) when it could not be moved.
    static std::optional<std::string> moveAside(const std::string& path, const std::string& stamp,
                                                std::string& problem);
    // Writes `bytes` (the file as read) beside `path`, unless a kept copy of it holds them already.
    static std::optional<std::string> copyAside(const std::string& path, const std::string& bytes,
                                                const std::string& stamp, std::string& problem);
    // The kept copies of the file at `path`, oldest first.
    static std::vector<std::string> of(const std::string& path);
    // Removes every kept copy of the file at `path` (a folder moved aside stays, whatever it
    // holds). False when one could not be removed.
    static bool removeAll(const std::string& path);

private:
    static std::string freeName(const std::string& path, const char* label, const std::string& stamp);
    static void removeOldest(const std::string& path);
};

}  // namespace engine
