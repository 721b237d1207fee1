#pragma once

#include <memory>
#include <vector>

#include <opencv2/core.hpp>

#include "tracking/camera/TargetDatabase.h"

namespace tracking {

// How well the page was followed into the latest image.
enum class FollowQuality { Good, Poor, Lost };

struct FollowResult {
    FollowQuality quality = FollowQuality::Lost;
    cv::Matx33d pictureToImage;
    int inliers = 0;
};

struct FollowerSettings {
    int goodInliers = 20;     // at least this many corners agreeing: a good pose
    double goodRatio = 0.6;   // ... and this share of the corners tried
    int minInliers = 10;      // fewer: the page is lost
};

// Follows a found page from one image to the next: the page's own well-textured corners, placed
// in the previous image through the last homography, are followed by pyramidal optical flow and
// a new homography is fitted to where they went. Because the corners are always the picture's
// corners, the followed points never wander off the page.
class PageFollower {
public:
    explicit PageFollower(std::shared_ptr<const TargetDatabase> database, FollowerSettings settings = {});

    void start(const cv::Mat& grey, int target, const cv::Matx33d& pictureToImage);
    FollowResult follow(const cv::Mat& grey);
    int target() const { return target_; }

    // The Scharr derivatives (x, y) of a grey image over an area, as the optical flow takes
    // them: x from the columns either side smoothed 3-10-3 down, y the same turned, the image's
    // edges reflected (-1 is 1). `derivative` is CV_16SC2, the image's size.
    static void flowDerivatives(const cv::Mat& image, const cv::Rect& area, cv::Mat& derivative);

private:
    void withDerivatives(const std::vector<cv::Point2f>& points);

    std::shared_ptr<const TargetDatabase> database_;
    FollowerSettings settings_;
    int target_ = -1;
    cv::Matx33d last_;

    std::vector<cv::Mat> previousPyramid_;
    std::vector<cv::Mat> pyramid_;
    std::vector<cv::Mat> derivatives_;      // per level, with a border of a window's width
    std::vector<cv::Mat> withDerivatives_;  // pyramid_'s levels, each followed by its derivatives
    std::vector<unsigned char> tiles_;      // the tiles of a level under some window
};

}  // namespace tracking
