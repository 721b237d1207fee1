#pragma once

#include <string>
#include <vector>

#include <opencv2/core.hpp>

namespace tracking {

// What the tracker knows of one page target, computed once from its picture. Positions are in the
// picture's own pixels (origin top left), whatever resolution the features were found at.
struct TargetDescription {
    std::string name;
    cv::Size pictureSize;                 // the full picture, e.g. 1000 x 1400
    double workingScale = 1.0;            // working image pixels per picture pixel
    cv::Mat working;                      // the picture in grey at the working resolution
    std::vector<cv::Point2f> featurePoints;
    cv::Mat descriptors;                  // one 32-byte binary descriptor per feature point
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
