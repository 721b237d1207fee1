#pragma once

#include <opencv2/features2d.hpp>

namespace tracking {

// The feature detector used for page pictures and camera frames alike; they must agree on patch
// size and descriptor so that their features compare.
struct OrbSettings {
    int features = 500;
    int levels = 1;
    float scaleFactor = 1.3f;
    int fastThreshold = 20;

    cv::Ptr<cv::ORB> create() const {
        return cv::ORB::create(features, scaleFactor, levels, kEdge, 0, 2, cv::ORB::FAST_SCORE, kPatch, fastThreshold);
    }

    static constexpr int kPatch = 31;
    static constexpr int kEdge = 31;
};

}  // namespace tracking
