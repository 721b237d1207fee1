#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tracking/camera/TargetDescription.h"

namespace tracking {

// A target's description as read from a cache file, with the key of the picture and describer
// it was made from.
struct CachedTarget {
    std::uint64_t key = 0;
    TargetDescription description;
};

// Target descriptions kept in files between runs, one file per target and key. A file carries a
// format version, its target's name and key and a checksum of its content; anything that does
// not check out (a cut-off or damaged file, counts or sizes that do not fit, values that are not
// finite numbers, points far off the picture, empty feature lists) is not used, and the caller
// describes the picture again.
class FeatureCache {
public:
    explicit FeatureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The description of that target made with that key, if a sound file holds it.
    std::optional<TargetDescription> load(std::string_view name, std::uint64_t key) const;
    // Keeps the description (written atomically, so a reader never sees half a file) and drops
    // the target's files of other keys. False when it could not be written; a cache that cannot
    // be kept only costs time.
    bool store(const TargetDescription& description, std::uint64_t key) const;
    std::filesystem::path fileFor(std::string_view name, std::uint64_t key) const;
    // Removes what writers that were killed mid-write left behind.
    void removeStaleTemporaries() const;

    // The file's bytes for a description.
    static std::string encode(const TargetDescription& description, std::uint64_t key);
    // A checked description from a file's bytes, or nothing when they are not a sound cache file.
    static std::optional<CachedTarget> decode(std::span<const std::uint8_t> bytes);

    // The whole of a regular file of at most `maxBytes` (symbolic links are not followed);
    // nothing when it cannot be read.
    static std::optional<std::string> readFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

    // A quick 64-bit hash of bytes (checksums, picture keys); not for security.
    static std::uint64_t hash(std::span<const std::uint8_t> bytes, std::uint64_t seed = 0);

private:
    std::filesystem::path folder_;
};

}  // namespace tracking
