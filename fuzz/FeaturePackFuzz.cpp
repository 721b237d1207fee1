// The shipped page features. The file's last eight bytes are a checksum of the rest, which random
// bytes never match; so the input is read twice: as it is, and sealed with the checksum of its
// content, which lets the fuzzer reach the checks of counts and sizes behind it.
#include <cstring>
#include <string>

#include "fuzz/FuzzCheck.h"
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
    decodeAndCheck({data, size});
    std::vector<std::uint8_t> sealed(data, data + size);
    const std::uint64_t checksum = tracking::FeatureCache::hash({data, size});
    const auto* checksumBytes = reinterpret_cast<const std::uint8_t*>(&checksum);
    sealed.insert(sealed.end(), checksumBytes, checksumBytes + sizeof checksum);
    decodeAndCheck(sealed);
    return 0;
}
