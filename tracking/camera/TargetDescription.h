#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

namespace tracking {

// Where a feature was found: the view of the picture it was described on (its scale, 0 the
// largest, and its slant, 0 head-on) and how strong a corner it is there.
struct FeatureOrigin {
    std::uint8_t scale = 0;
    std::uint8_t slant = 0;
    std::uint8_t strength = 0;

    bool operator==(const FeatureOrigin&) const = default;
};

// What the tracker knows of one page target, computed once from its picture. Positions are in the
// picture's own pixels (origin top left), whatever resolution the features were found at.
struct TargetDescription {
    std::string name;
    cv::Size pictureSize;                 // the full picture, e.g. 1000 x 1400
    double workingScale = 1.0;            // working image pixels per picture pixel
    cv::Mat working;                      // the picture in grey at the working resolution
    std::vector<cv::Point2f> featurePoints;
    cv::Mat descriptors;                  // one 32-byte binary descriptor per feature point
    std::vector<FeatureOrigin> featureOrigins;  // one per feature point
    std::vector<cv::Point2f> followPoints;  // well-textured corners to follow from frame to frame

    // The picture's corners, top-left, top-right, bottom-right, bottom-left.
    std::vector<cv::Point2f> corners() const;
};

// A page target's name and picture (colour or grey, any size).
struct TargetPicture {
    std::string name;
    cv::Mat picture;
};

}  // namespace tracking
