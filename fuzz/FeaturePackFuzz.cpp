// The shipped page features, read as they are and sealed with their checksum (fuzz/SealedInput.h).
#include <cstring>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/SealedInput.h"
#include "tracking/camera/FeaturePack.h"

namespace {

void decodeAndCheck(std::span<const std::uint8_t> bytes) {
    const std::optional<tracking::FeaturePack> pack = tracking::FeaturePack::decode(bytes);
    if (!pack) return;
    for (const tracking::CachedTarget& t : pack->targets())
        fuzzRequire(t.description.descriptors.rows == static_cast<int>(t.description.featurePoints.size()),
                    "one descriptor per feature");
    // Only what the writer would have written is taken.
    const std::string again = pack->encode();
    fuzzRequire(again.size() == bytes.size() && std::memcmp(again.data(), bytes.data(), bytes.size()) == 0,
                "a decoded pack encodes to the same bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkAsIsAndSealed(data, size, decodeAndCheck);
    return 0;
}
