#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <opencv2/core.hpp>

namespace tracking {

// One index over the binary descriptors of every target: several hash tables, each keyed by a
// fixed random choice of descriptor bits, so a frame's features find their nearest target
// features among a handful of candidates instead of against every target in turn.
class FeatureIndex {
public:
    struct Match {
        int query;  // row of the query descriptors
        int target;
        int feature;
        int distance;
    };

    // `descriptors[t]` holds target t's descriptors (CV_8U, 32 bytes a row); `points[t]` their
    // positions, used to tell a second nearest neighbour that is merely the same corner found at
    // another scale from a real rival. The index reads the points where they lie: they must
    // outlive it.
    void build(const std::vector<cv::Mat>& descriptors, const std::vector<std::span<const cv::Point2f>>& points);

    // Nearest target feature for each query row that is within `maxDistance` bits and clearly
    // nearer than any rival (distance < ratio × rival's). Only targets with `allowed[t]` true are
    // searched when `allowed` is not empty.
    void match(const cv::Mat& query, int maxDistance, float ratio, std::vector<Match>& out,
               const std::vector<bool>& allowed = {}) const;

    std::size_t size() const { return firstRow_.back(); }
    // Target t's descriptors as the index keeps them: rows of its own matrix, shared, so that a
    // database need not keep a copy of its own.
    cv::Mat descriptorsOf(int target) const;
    // Whether a matrix is (part of) the index's own.
    bool holds(const cv::Mat& m) const { return m.u != nullptr && m.u == bits_.u; }
    // The bytes the index holds.
    std::size_t memoryBytes() const;

    // Bits in which two descriptors (32 bytes each) differ.
    static int distance(const std::uint8_t* a, const std::uint8_t* b);

private:
    static constexpr int kTables = 12;
    // Keys grow with the index, a bit for each doubling beyond the book's, so that a bucket holds
    // about as many entries whatever the number of targets (a longer key finds fewer true
    // neighbours, a fuller bucket costs more to read): 14 bits for the book's 28 pages, 17 for a
    // library of 1,000 (whose pages keep their best features only).
    static constexpr int kMinKeyBits = 14;
    static constexpr int kMaxKeyBits = 22;
    static constexpr double kEntriesPerBucket = 11;
    // Buckets this many times fuller than the mean hold the plain patterns many corners share;
    // they tell nothing apart (48 entries for the book's pages).
    static constexpr double kFullBucket = 8.5;

    // A large index's descriptors lie far beyond the processor's caches, and reading one costs
    // far more than comparing it. So from this many entries on, each bucket entry carries beside
    // its number a few more of its descriptor's bits (its check), and an entry whose check differs
    // from the query's in more than kMaxCheckDifference bits is passed over unread: such a
    // descriptor is almost never within a match's distance.
    static constexpr std::size_t kCheckedFrom = std::size_t{1} << 18;
    // A check has the bits an entry's number leaves free, up to this many: 12 up to 2^20 entries,
    // 11 for a library of 1,000 pages (about 2.1 million).
    static constexpr int kMaxCheckBits = 12;
    static constexpr int kMaxCheckDifference = 3;

    std::uint32_t key(int table, const std::uint8_t* descriptor) const;
    std::uint32_t check(int table, const std::uint8_t* descriptor) const;

    // The target an entry (a row of bits_) belongs to; its feature is its row less the
    // target's first row.
    std::uint32_t targetOf(std::uint32_t entry) const;

    // Every target's descriptors, one row an entry, side by side as the lookups read them.
    cv::Mat bits_;
    std::vector<std::uint32_t> firstRow_{0};  // per target, and one past the last
    std::vector<std::span<const cv::Point2f>> points_;  // per target
    int keyBitCount_ = kMinKeyBits;
    std::uint32_t maxBucket_ = 48;
    std::vector<std::array<std::uint16_t, kMaxKeyBits>> keyBits_;  // per table, keyBitCount_ used
    int entryBits_ = 32;   // an entry's number is its bucket item's low bits ...
    int checkBitCount_ = 0;  // ... and its check the high ones (none for a small index)
    std::vector<std::array<std::uint16_t, kMaxCheckBits>> checkBits_;  // per table, none of its key's
    std::vector<std::vector<std::uint32_t>> bucketStart_;       // per table, 2^keyBitCount_ + 1
    // Per table, the entries of each bucket side by side (their numbers, and their checks); the
    // descriptors are kept once, in bits_.
    std::vector<std::vector<std::uint32_t>> bucketItems_;
};

}  // namespace tracking
