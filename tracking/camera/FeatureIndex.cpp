#include "tracking/camera/FeatureIndex.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <random>

namespace tracking {

namespace {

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

bool sameCorner(cv::Point2f a, cv::Point2f b) {
    const cv::Point2f d = a - b;
    return d.x * d.x + d.y * d.y < kSameCornerDistance * kSameCornerDistance;
}

}  // namespace

std::size_t FeatureIndex::memoryBytes() const {
    std::size_t bytes = targetOf_.capacity() * sizeof(std::uint32_t) + bits_.total() + firstRow_.capacity() * sizeof(int) +
                        points_.capacity() * sizeof(points_[0]) + keyBits_.capacity() * sizeof(keyBits_[0]);
    for (const auto& start : bucketStart_) bytes += start.capacity() * sizeof(std::uint32_t);
    for (const auto& items : bucketItems_) bytes += items.capacity() * sizeof(std::uint32_t);
    return bytes;
}

cv::Mat FeatureIndex::descriptorsOf(int target) const {
    const auto t = static_cast<std::size_t>(target);
    return bits_.rowRange(firstRow_.at(t), firstRow_.at(t + 1));
}

int FeatureIndex::distance(const std::uint8_t* a, const std::uint8_t* b) { return hamming(packBits(a), packBits(b)); }

std::uint32_t FeatureIndex::key(int table, const std::uint8_t* d) const {
    std::uint32_t k = 0;
    const auto& bits = keyBits_[static_cast<std::size_t>(table)];
    for (int i = 0; i < keyBitCount_; ++i) k = (k << 1) | ((d[bits[static_cast<std::size_t>(i)] >> 3] >> (bits[static_cast<std::size_t>(i)] & 7)) & 1u);
    return k;
}

void FeatureIndex::build(const std::vector<cv::Mat>& descriptors,
                         const std::vector<std::span<const cv::Point2f>>& points) {
    targetOf_.clear();
    points_ = points;
    firstRow_.assign(1, 0);
    for (std::size_t t = 0; t < descriptors.size(); ++t) {
        CV_Assert(points[t].size() == static_cast<std::size_t>(descriptors[t].rows));
        targetOf_.insert(targetOf_.end(), static_cast<std::size_t>(descriptors[t].rows), static_cast<std::uint32_t>(t));
        firstRow_.push_back(static_cast<int>(targetOf_.size()));
    }
    const std::size_t entries = targetOf_.size();
    bits_.create(static_cast<int>(entries), 32, CV_8U);
    for (std::size_t t = 0; t < descriptors.size(); ++t)
        if (descriptors[t].rows > 0) descriptors[t].copyTo(bits_.rowRange(firstRow_[t], firstRow_[t + 1]));

    keyBitCount_ = kMinKeyBits;
    while (keyBitCount_ < kMaxKeyBits && double(entries) / double(1u << keyBitCount_) > 1.5 * kEntriesPerBucket)
        ++keyBitCount_;
    maxBucket_ = static_cast<std::uint32_t>(std::max(
        48.0, kFullBucket * double(entries) / double(1u << keyBitCount_)));
    // A fixed seed: the same pictures always give the same index.
    std::mt19937 rng(20261223u);
    keyBits_.assign(kTables, {});
    bucketStart_.assign(kTables, {});
    bucketItems_.assign(kTables, {});
    const std::size_t buckets = std::size_t{1} << keyBitCount_;
    for (int t = 0; t < kTables; ++t) {
        auto& chosen = keyBits_[static_cast<std::size_t>(t)];
        std::array<bool, 256> used{};
        for (int i = 0; i < keyBitCount_; ++i) {
            auto& b = chosen[static_cast<std::size_t>(i)];
            do b = static_cast<std::uint16_t>(rng() % 256u);
            while (used[b]);
            used[b] = true;
        }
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
        for (std::size_t i = 0; i < entries; ++i)
            items[fill[keys[i]]++] = static_cast<std::uint32_t>(i);
    }
}

#if defined(__x86_64__)
__attribute__((target("popcnt")))
#endif
void FeatureIndex::match(const cv::Mat& query, int maxDistance, float ratio, std::vector<Match>& out,
                         const std::vector<bool>& allowed) const {
    out.clear();
    if (targetOf_.empty() || query.empty()) return;
    const auto pointOf = [&](std::uint32_t item, std::uint32_t target) {
        return points_[target][item - static_cast<std::uint32_t>(firstRow_[target])];
    };
    // Whether two entries are the same corner of one target found at two scales.
    const auto sameCornerOf = [&](std::uint32_t a, std::uint32_t b) {
        const std::uint32_t target = targetOf_[a];
        return target == targetOf_[b] && sameCorner(pointOf(a, target), pointOf(b, target));
    };
    // The lookups wait on memory far more than they compute: every bucket, its entries and their
    // descriptors lie anywhere in tens of megabytes. So each step's memory is asked for well before
    // it is read: first every query's keys (their buckets' bounds fetched meanwhile), then every
    // bucket's entries, and the descriptors a few queries ahead of the one being matched. The
    // matches are the same as looking each one up in turn.
    const int n = query.rows;
    std::vector<std::uint32_t> keys(static_cast<std::size_t>(n) * kTables);
    for (int q = 0; q < n; ++q)
        for (int t = 0; t < kTables; ++t) {
            const std::uint32_t k = key(t, query.ptr<std::uint8_t>(q));
            keys[static_cast<std::size_t>(q * kTables + t)] = k;
            __builtin_prefetch(&bucketStart_[static_cast<std::size_t>(t)][k]);
        }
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
            for (std::uint32_t i = b; i < e; ++i) __builtin_prefetch(bits_.ptr<std::uint8_t>(static_cast<int>(items[i])));
        }
    };
    for (int q = 0; q < std::min(kAhead, n); ++q) prefetchDescriptors(q);
    for (int q = 0; q < n; ++q) {
        if (q + kAhead < n) prefetchDescriptors(q + kAhead);
        const auto qb = packBits(query.ptr<std::uint8_t>(q));
        int best = 257, second = 257;
        std::uint32_t bestItem = 0;
        for (int t = 0; t < kTables; ++t) {
            const auto [b, e] = ranges[static_cast<std::size_t>(q * kTables + t)];
            const auto& items = bucketItems_[static_cast<std::size_t>(t)];
            for (std::uint32_t i = b; i < e; ++i) {
                const std::uint32_t item = items[i];
                const int dist = hamming(qb, packBits(bits_.ptr<std::uint8_t>(static_cast<int>(item))));
                if (dist >= second) continue;
                if (!allowed.empty() && !allowed[targetOf_[item]]) continue;
                if (dist < best) {
                    // The old best is a rival unless it is the same corner at another scale.
                    if (best <= 256 && !sameCornerOf(bestItem, item)) second = best;
                    best = dist;
                    bestItem = item;
                } else if (dist < second && !sameCornerOf(bestItem, item)) {
                    second = dist;
                }
            }
        }
        if (best <= maxDistance && best < ratio * second) {
            const std::uint32_t target = targetOf_[bestItem];
            out.push_back({q, static_cast<int>(target), static_cast<int>(bestItem) - firstRow_[target], best});
        }
    }
}

}  // namespace tracking
