// Feature cache files, read as they are and sealed with their checksum (fuzz/SealedInput.h).
#include <cstring>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/SealedInput.h"
#include "tracking/camera/FeatureCache.h"

namespace {

void decodeAndCheck(std::span<const std::uint8_t> bytes) {
    const std::optional<tracking::CachedTarget> cached = tracking::FeatureCache::decode(bytes);
    if (!cached) return;
    const tracking::TargetDescription& d = cached->description;
    fuzzRequire(!d.featurePoints.empty() && !d.followPoints.empty(), "a used cache has features to match");
    fuzzRequire(d.descriptors.rows == static_cast<int>(d.featurePoints.size()), "one descriptor per feature");
    // Only what the writer would have written is taken.
    const std::string again = tracking::FeatureCache::encode(d, cached->key);
    fuzzRequire(again.size() == bytes.size() && std::memcmp(again.data(), bytes.data(), bytes.size()) == 0,
                "a decoded file encodes to the same bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkAsIsAndSealed(data, size, decodeAndCheck);
    return 0;
}
