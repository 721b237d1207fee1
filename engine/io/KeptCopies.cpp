/*
 * Keeps earlier states of a file beside it, under names built from the file's name, a label, a
 * time stamp and sometimes a counter, and thins them to the newest kKept. The folder itself is the
 * only state: of() lists and sorts it afresh on each call. moveAside renames the file away, while
 * copyAside writes the bytes it is given and leaves the file in place. Both thin only after the
 * new copy exists, so a failed attempt costs no old one.
 */
#include "engine/io/KeptCopies.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/io/FileAccess.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// A name ending in 20270103T134501-2 is split at the dash into stamp 20270103T134501 and counter
// 2; without a suffix the counter stays 1.
struct Kept {
    std::string stamp;  // with its counter, "20270103T134501-2"
    int counter = 1;
    fs::path path;
};

// "20270103T134501": what RecordFile::stampNow makes. Any other name is not ours to touch.
bool isStamp(const std::string& text) {
    // The length test comes first, so text[8] exists. The shape alone is checked, not the
    // calendar. Its fixed width is what lets stamps be compared as plain text and still sort by
    // time.
    if (text.size() != 15 || text[8] != 'T') return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 8 && (text[i] < '0' || text[i] > '9')) return false;
    return true;
}

// Only files and links go; a folder moved aside stays, whatever it holds. False when it stays
// for any other reason.
bool removeUnlessFolder(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder is removed like a file, while a
    // real folder counts as success.
    if (fs::is_directory(fs::symlink_status(path, ec))) return true;
    return fs::remove(path, ec) && !ec;
}

// The stamp and counter of a kept copy's name, or nothing when the name is not one.
std::optional<Kept> keptCopy(const std::string& fileName, const std::string& name) {
    for (const char* label : {KeptCopies::kUnreadable, KeptCopies::kRepaired}) {
        const std::string prefix = fileName + "." + label + "-";
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        Kept kept;
        const std::size_t dash = rest.find('-');
        // Without a dash, find gives npos and substr takes all of rest.
        kept.stamp = rest.substr(0, dash);
        if (!isStamp(kept.stamp)) return std::nullopt;
        if (dash != std::string::npos) {
            const std::string counter = rest.substr(dash + 1);
            // Six digits at most keep stoi within an int, so it cannot throw.
            if (counter.empty() || counter.size() > 6 ||
                counter.find_first_not_of("0123456789") != std::string::npos)
                return std::nullopt;
            kept.counter = std::stoi(counter);
        }
        return kept;
    }
    return std::nullopt;
}

}  // namespace

// The plain name counts as the first, so a clash goes on to -2, then -3. Even a broken link makes
// a name taken. moveAside relies on this, because rename would replace a file already there.
std::string KeptCopies::freeName(const std::string& path, const char* label, const std::string& stamp) {
    const std::string base = path + "." + label + "-" + stamp;
    std::error_code ec;
    std::string name = base;
    for (int counter = 2; fs::exists(fs::symlink_status(name, ec)); ++counter)
        name = base + "-" + std::to_string(counter);
    return name;
}

std::vector<std::string> KeptCopies::of(const std::string& path) {
    const fs::path file(path);
    const std::string fileName = file.filename().string();
    std::vector<Kept> found;
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty range, so the result is no copies
    // rather than an exception.
    for (const auto& entry :
         fs::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), ec)) {
        if (std::optional<Kept> kept = keptCopy(fileName, entry.path().filename().string())) {
            kept->path = entry.path();
            found.push_back(std::move(*kept));
        }
    }
    std::sort(found.begin(), found.end(), [](const Kept& a, const Kept& b) {
        // Counters are compared as numbers: as text, -10 would sort before -2 and the wrong copy
        // would count as oldest.
        return a.stamp != b.stamp ? a.stamp < b.stamp : a.counter < b.counter;
    });
    std::vector<std::string> paths;
    for (const Kept& kept : found) paths.push_back(kept.path.string());
    return paths;
}

void KeptCopies::removeOldest(const std::string& path) {
    const std::vector<std::string> kept = of(path);
    // Adding to i avoids kept.size() - kKept, which would wrap around when there are fewer copies
    // than kKept. The list runs oldest first, so the front goes.
    for (std::size_t i = 0; i + kKept < kept.size(); ++i) removeUnlessFolder(kept[i]);
}

bool KeptCopies::removeAll(const std::string& path) {
    bool removed = true;
    // The removal stands before the &&, so one failure does not keep the remaining copies from
    // being tried.
    for (const std::string& kept : of(path)) removed = removeUnlessFolder(kept) && removed;
    return removed;
}

std::optional<std::string> KeptCopies::moveAside(const std::string& path, const std::string& stamp,
                                                 std::string& problem) {
    const std::string name = freeName(path, kUnreadable, stamp);
    if (std::rename(path.c_str(), name.c_str()) != 0) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    removeOldest(path);
    return name;
}

std::optional<std::string> KeptCopies::copyAside(const std::string& path, const std::string& bytes,
                                                 const std::string& stamp, std::string& problem) {
    // Bytes already held by a copy, under either label, are not stored again, so repeated calls
    // with the same contents do not push out older copies. A copy that cannot be read gives
    // nothing and never matches.
    for (const std::string& kept : of(path))
        if (FileAccess::readAll(kept) == bytes) return kept;
    const std::string name = freeName(path, kRepaired, stamp);
    if (!FileAccess::writeAll(name, bytes)) {
        problem = "it could not be written";
        return std::nullopt;
    }
    removeOldest(path);
    return name;
}

}  // namespace engine
