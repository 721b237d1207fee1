#include "tracking/camera/FeatureIndex.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <random>

#include "engine/platform/MemoryPrefetch.h"

namespace tracking {

namespace {

// Copied rather than cast, as the row need not be aligned for 64-bit reads. The order of bytes
// within a word does not matter, since only differing bits are counted.
std::array<std::uint64_t, 4> packBits(const std::uint8_t* d) {
    std::array<std::uint64_t, 4> w{};
    std::memcpy(w.data(), d, 32);
    return w;
}

// Hamming distance of two descriptors; the popcount instruction, where the processor has it,
// makes this several times faster than the portable bit count.
#if defined(__x86_64__)
__attribute__((target("popcnt")))
#endif
inline int
hamming(const std::array<std::uint64_t, 4>& a, const std::array<std::uint64_t, 4>& b) {
    return std::popcount(a[0] ^ b[0]) + std::popcount(a[1] ^ b[1]) + std::popcount(a[2] ^ b[2]) +
           std::popcount(a[3] ^ b[3]);
}

// Features closer than this (picture pixels) in the same target count as one corner.
constexpr float kSameCornerDistance = 12.f;

// Compares squares to spare the root; points exactly 12 apart are already different corners.
bool sameCorner(cv::Point2f a, cv::Point2f b) {
    const cv::Point2f d = a - b;
    return d.x * d.x + d.y * d.y < kSameCornerDistance * kSameCornerDistance;
}

// The descriptor's bits at the given positions, the first the highest: a key or a check.
std::uint32_t bitsAt(std::span<const std::uint16_t> positions, const std::uint8_t* d) {
    std::uint32_t v = 0;
    for (const std::uint16_t b : positions) v = (v << 1) | ((d[b >> 3] >> (b & 7)) & 1u);
    return v;
}

// Fills positions with bit positions of a descriptor drawn from rng, none already used.
void chooseBits(std::span<std::uint16_t> positions, std::array<bool, 256>& used, std::mt19937& rng) {
    for (std::uint16_t& b : positions) {
        do b = static_cast<std::uint16_t>(rng() % 256u);
        while (used[b]);
        used[b] = true;
    }
}

}  // namespace

std::size_t FeatureIndex::memoryBytes() const {
    std::size_t bytes = bits_.total() + firstRow_.capacity() * sizeof(firstRow_[0]) +
                        points_.capacity() * sizeof(points_[0]) + keyBits_.capacity() * sizeof(keyBits_[0]) +
                        checkBits_.capacity() * sizeof(checkBits_[0]);
    for (const auto& start : bucketStart_) bytes += start.capacity() * sizeof(std::uint32_t);
    for (const auto& items : bucketItems_) bytes += items.capacity() * sizeof(std::uint32_t);
    return bytes;
}

cv::Mat FeatureIndex::descriptorsOf(int target) const {
    const auto t = static_cast<std::size_t>(target);
    return bits_.rowRange(static_cast<int>(firstRow_.at(t)), static_cast<int>(firstRow_.at(t + 1)));
}

std::uint32_t FeatureIndex::targetOf(std::uint32_t entry) const {
    // The first target whose rows end beyond the entry (targets without features end where they begin).
    return static_cast<std::uint32_t>(std::upper_bound(firstRow_.begin() + 1, firstRow_.end(), entry) - (firstRow_.begin() + 1));
}

int FeatureIndex::distance(const std::uint8_t* a, const std::uint8_t* b) { return hamming(packBits(a), packBits(b)); }

std::uint32_t FeatureIndex::key(int table, const std::uint8_t* d) const {
    const auto& bits = keyBits_[static_cast<std::size_t>(table)];
    return bitsAt(std::span(bits).first(static_cast<std::size_t>(keyBitCount_)), d);
}

std::uint32_t FeatureIndex::check(int table, const std::uint8_t* d) const {
    const auto& bits = checkBits_[static_cast<std::size_t>(table)];
    return bitsAt(std::span(bits).first(static_cast<std::size_t>(checkBitCount_)), d);
}

void FeatureIndex::build(const std::vector<cv::Mat>& descriptors,
                         const std::vector<std::span<const cv::Point2f>>& points) {
    points_ = points;
    firstRow_.assign(1, 0);
    for (std::size_t t = 0; t < descriptors.size(); ++t) {
        CV_Assert(points[t].size() == static_cast<std::size_t>(descriptors[t].rows));
        firstRow_.push_back(firstRow_.back() + static_cast<std::uint32_t>(descriptors[t].rows));
    }
    const std::size_t entries = size();
    bits_.create(static_cast<int>(entries), 32, CV_8U);
    for (std::size_t t = 0; t < descriptors.size(); ++t)
        if (descriptors[t].rows > 0)
            descriptors[t].copyTo(bits_.rowRange(static_cast<int>(firstRow_[t]), static_cast<int>(firstRow_[t + 1])));

    keyBitCount_ = kMinKeyBits;
    while (keyBitCount_ < kMaxKeyBits && double(entries) / double(1u << keyBitCount_) > 1.5 * kEntriesPerBucket)
        ++keyBitCount_;
    maxBucket_ = static_cast<std::uint32_t>(std::max(
        48.0, kFullBucket * double(entries) / double(1u << keyBitCount_)));
    // A fixed seed: the same pictures always give the same index.
    std::mt19937 rng(20261223u);
    entryBits_ = std::max(1, static_cast<int>(std::bit_width(entries)));
    checkBitCount_ = entries >= kCheckedFrom ? std::min(kMaxCheckBits, 32 - entryBits_) : 0;
    // Checks have a generator of their own, so that the keys are the same with or without them.
    std::mt19937 checkRng(20270103u);
    keyBits_.assign(kTables, {});
    checkBits_.assign(kTables, {});
    bucketStart_.assign(kTables, {});
    bucketItems_.assign(kTables, {});
    const std::size_t buckets = std::size_t{1} << keyBitCount_;
    for (int t = 0; t < kTables; ++t) {
        // A table's check bits are none of its key's.
        std::array<bool, 256> used{};
        auto& keyPositions = keyBits_[static_cast<std::size_t>(t)];
        auto& checkPositions = checkBits_[static_cast<std::size_t>(t)];
        chooseBits(std::span(keyPositions).first(static_cast<std::size_t>(keyBitCount_)), used, rng);
        chooseBits(std::span(checkPositions).first(static_cast<std::size_t>(checkBitCount_)), used, checkRng);
        std::vector<std::uint32_t> keys(entries);
        auto& start = bucketStart_[static_cast<std::size_t>(t)];
        start.assign(buckets + 1, 0);
        for (std::size_t i = 0; i < entries; ++i) {
            keys[i] = key(t, bits_.ptr<std::uint8_t>(static_cast<int>(i)));
            ++start[keys[i] + 1];
        }
        for (std::size_t b = 0; b < buckets; ++b) start[b + 1] += start[b];
        auto& items = bucketItems_[static_cast<std::size_t>(t)];
        items.resize(entries);
        std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
        for (std::size_t i = 0; i < entries; ++i) {
            const std::uint32_t checkBits = checkBitCount_ ? check(t, bits_.ptr<std::uint8_t>(static_cast<int>(i))) << entryBits_ : 0;
            items[fill[keys[i]]++] = static_cast<std::uint32_t>(i) | checkBits;
        }
    }
}

#if defined(__x86_64__)
__attribute__((target("popcnt")))
#endif
void FeatureIndex::match(const cv::Mat& query, int maxDistance, float ratio, std::vector<Match>& out,
                         const std::vector<bool>& allowed) const {
    out.clear();
    if (size() == 0 || query.empty()) return;
    const auto pointOf = [&](std::uint32_t item, std::uint32_t target) { return points_[target][item - firstRow_[target]]; };
    // The lookups wait on memory far more than they compute: every bucket, its entries and their
    // descriptors lie anywhere in tens of megabytes. So each step's memory is asked for well before
    // it is read: first every query's keys (their buckets' bounds fetched meanwhile), then every
    // bucket's entries, and the descriptors a few queries ahead of the one being matched. The
    // matches are the same as looking each one up in turn.
    const int n = query.rows;
    std::vector<std::uint32_t> keys(static_cast<std::size_t>(n) * kTables);
    // Each query's checks, where the entries' own bits above their numbers: the same place.
    std::vector<std::uint32_t> checks(checkBitCount_ ? keys.size() : 0);
    for (int q = 0; q < n; ++q)
        for (int t = 0; t < kTables; ++t) {
            const std::uint32_t k = key(t, query.ptr<std::uint8_t>(q));
            keys[static_cast<std::size_t>(q * kTables + t)] = k;
            __builtin_prefetch(&bucketStart_[static_cast<std::size_t>(t)][k]);
            if (checkBitCount_)
                checks[static_cast<std::size_t>(q * kTables + t)] = check(t, query.ptr<std::uint8_t>(q)) << entryBits_;
        }
    const std::uint32_t entryMask = entryBits_ >= 32 ? ~0u : (1u << entryBits_) - 1;
    // Whether an entry may be near enough to read, from its check against the query's.
    const auto worthReading = [&](std::uint32_t item, std::size_t at) {
        return checks.empty() || std::popcount((item ^ checks[at]) & ~entryMask) <= kMaxCheckDifference;
    };
    // Each query's bucket in each table as [begin, end); a bucket too full to tell anything is empty.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& start = bucketStart_[i % kTables];
        std::uint32_t b = start[keys[i]], e = start[keys[i] + 1];
        if (e - b > maxBucket_) e = b;
        ranges[i] = {b, e};
        if (e > b) __builtin_prefetch(&bucketItems_[i % kTables][b]);
    }
    constexpr int kAhead = 4;
    const auto prefetchDescriptors = [&](int q) {
        for (int t = 0; t < kTables; ++t) {
            const auto [b, e] = ranges[static_cast<std::size_t>(q * kTables + t)];
            const auto& items = bucketItems_[static_cast<std::size_t>(t)];
            const auto at = static_cast<std::size_t>(q * kTables + t);
            for (std::uint32_t i = b; i < e; ++i)
                if (worthReading(items[i], at)) __builtin_prefetch(bits_.ptr<std::uint8_t>(static_cast<int>(items[i] & entryMask)));
        }
    };
    // Without a prefetch instruction (in the browser) that pass would only walk the buckets.
    if constexpr (engine::kMemoryPrefetches)
        for (int q = 0; q < std::min(kAhead, n); ++q) prefetchDescriptors(q);
    for (int q = 0; q < n; ++q) {
        if constexpr (engine::kMemoryPrefetches)
            if (q + kAhead < n) prefetchDescriptors(q + kAhead);
        const auto qb = packBits(query.ptr<std::uint8_t>(q));
        int best = 257, second = 257;
        std::uint32_t bestItem = 0, bestTarget = 0;
        for (int t = 0; t < kTables; ++t) {
            const auto [b, e] = ranges[static_cast<std::size_t>(q * kTables + t)];
            const auto& items = bucketItems_[static_cast<std::size_t>(t)];
            const auto at = static_cast<std::size_t>(q * kTables + t);
            for (std::uint32_t i = b; i < e; ++i) {
                if (!worthReading(items[i], at)) continue;
                const std::uint32_t item = items[i] & entryMask;
                const int dist = hamming(qb, packBits(bits_.ptr<std::uint8_t>(static_cast<int>(item))));
                if (dist >= second) continue;
                if (!allowed.empty() && !allowed[targetOf(item)]) continue;
                // The best so far and this one are rivals unless they are the same corner of one
                // target, found at two scales.
                const bool bestsTarget = best <= 256 && item >= firstRow_[bestTarget] && item < firstRow_[bestTarget + 1];
                const bool sameCornerAsBest =
                    bestsTarget && sameCorner(pointOf(bestItem, bestTarget), pointOf(item, bestTarget));
                if (dist < best) {
                    if (best <= 256 && !sameCornerAsBest) second = best;
                    best = dist;
                    bestItem = item;
                    bestTarget = bestsTarget ? bestTarget : targetOf(item);
                } else if (!sameCornerAsBest) {
                    second = dist;
                }
            }
        }
        if (best <= maxDistance && best < ratio * second)
            out.push_back({q, static_cast<int>(bestTarget), static_cast<int>(bestItem - firstRow_[bestTarget]), best});
    }
}

}  // namespace tracking
