#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tracking/camera/FeatureCache.h"

namespace tracking {

// The page features made by the build and shipped beside the executable: every target's
// description in one read-only file, each with the key it was made with (the same key as the
// user's cache gives it). A file that does not check out as a whole (cut off, a flipped byte,
// another format) is not used at all; a description made with another key (pages or describer
// changed since the file was made) is not used for its target. Either way the target comes from
// the user's cache, or is described again, as though nothing had been shipped.
class FeaturePack {
public:
    FeaturePack() = default;
    explicit FeaturePack(std::vector<CachedTarget> targets) : targets_(std::move(targets)) {}

    // The pack in that file; nothing when there is no such file or it is not a sound pack.
    static std::optional<FeaturePack> read(const std::filesystem::path& file);
    // Writes the pack atomically (a reader never sees half a file) and makes it read-only.
    bool write(const std::filesystem::path& file) const;

    std::string encode() const;
    static std::optional<FeaturePack> decode(std::span<const std::uint8_t> bytes);

    // The description of that target made with that key, moved out of the pack.
    std::optional<TargetDescription> take(std::string_view name, std::uint64_t key);

    const std::vector<CachedTarget>& targets() const { return targets_; }

private:
    std::vector<CachedTarget> targets_;
};

}  // namespace tracking
