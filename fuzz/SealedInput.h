#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tracking/camera/FeatureCache.h"

// The feature files end in eight bytes of checksum over the rest, which random bytes never match:
// each input is read as it is and again sealed with the checksum of its content, so the fuzzer
// reaches the checks of counts, sizes and values behind it.
template <class Check>
void checkAsIsAndSealed(const std::uint8_t* data, std::size_t size, Check check) {
    check(std::span<const std::uint8_t>(data, size));
    std::vector<std::uint8_t> sealed(data, data + size);
    const std::uint64_t checksum = tracking::FeatureCache::hash({data, size});
    const auto* checksumBytes = reinterpret_cast<const std::uint8_t*>(&checksum);
    sealed.insert(sealed.end(), checksumBytes, checksumBytes + sizeof checksum);
    check(std::span<const std::uint8_t>(sealed));
}
