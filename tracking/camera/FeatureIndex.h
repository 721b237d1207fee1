#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <opencv2/core.hpp>

namespace tracking {

// One index over the binary descriptors of every target: several hash tables, each keyed by a
// fixed random choice of descriptor bits, so a frame's features find their nearest target
// features among a handful of candidates instead of against every target in turn.
class FeatureIndex {
public:
    struct Entry {
        int target;
        int feature;
    };
    struct Match {
        int query;  // row of the query descriptors
        int target;
        int feature;
        int distance;
    };

    // `descriptors[t]` holds target t's descriptors (CV_8U, 32 bytes a row); `points[t]` their
    // positions, used to tell a second nearest neighbour that is merely the same corner found at
    // another scale from a real rival.
    void build(const std::vector<cv::Mat>& descriptors, const std::vector<std::vector<cv::Point2f>>& points);

    // Nearest target feature for each query row that is within `maxDistance` bits and clearly
    // nearer than any rival (distance < ratio × rival's). Only targets with `allowed[t]` true are
    // searched when `allowed` is not empty.
    void match(const cv::Mat& query, int maxDistance, float ratio, std::vector<Match>& out,
               const std::vector<bool>& allowed = {}) const;

    std::size_t size() const { return entries_.size(); }

    // Bits in which two descriptors (32 bytes each) differ.
    static int distance(const std::uint8_t* a, const std::uint8_t* b);

private:
    static constexpr int kTables = 12;
    static constexpr int kKeyBits = 14;
    // Buckets this full hold the plain patterns many corners share; they tell nothing apart.
    static constexpr std::uint32_t kMaxBucket = 48;

    std::uint32_t key(int table, const std::uint8_t* descriptor) const;

    std::vector<Entry> entries_;
    std::vector<std::array<std::uint64_t, 4>> bits_;
    std::vector<cv::Point2f> points_;
    std::vector<std::array<std::uint16_t, kKeyBits>> keyBits_;  // per table
    std::vector<std::vector<std::uint32_t>> bucketStart_;       // per table, 2^kKeyBits + 1
    // Per table, the entry numbers of each bucket side by side; the descriptors are kept once,
    // in `bits_`.
    std::vector<std::vector<std::uint32_t>> bucketItems_;
};

}  // namespace tracking
