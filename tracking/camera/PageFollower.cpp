#include "tracking/camera/PageFollower.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/video/tracking.hpp>

#include "tracking/camera/PageGeometry.h"

namespace tracking {

namespace {
const cv::Size kWindow(11, 11);
constexpr int kLevels = 3;
// Mean grey-level difference over a followed patch above which the patch is not the same corner
// any more (the page was swapped, covered or blurred beyond use).
constexpr float kMaxPatchError = 28.f;
}  // namespace

PageFollower::PageFollower(std::shared_ptr<const TargetDatabase> database, FollowerSettings settings)
    : database_(std::move(database)), settings_(settings) {}

void PageFollower::start(const cv::Mat& grey, int target, const cv::Matx33d& pictureToImage) {
    target_ = target;
    last_ = pictureToImage;
    cv::buildOpticalFlowPyramid(grey, previousPyramid_, kWindow, kLevels, false);
}

FollowResult PageFollower::follow(const cv::Mat& grey) {
    FollowResult result;
    result.pictureToImage = last_;
    if (target_ < 0) return result;
    // A source whose images change size (a folder of photos) cannot be followed across the
    // change; the page is searched for again.
    if (previousPyramid_.empty() || previousPyramid_.front().size() != grey.size()) {
        target_ = -1;
        return result;
    }
    const TargetDescription& t = database_->target(target_);

    // The corners that lie well inside the previous image.
    const std::vector<cv::Point2f> placed = project(last_, t.followPoints);
    std::vector<cv::Point2f> from, picture;
    const cv::Rect2f inside(8.f, 8.f, static_cast<float>(grey.cols - 16), static_cast<float>(grey.rows - 16));
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (inside.contains(placed[i])) {
            from.push_back(placed[i]);
            picture.push_back(t.followPoints[i]);
        }
    cv::buildOpticalFlowPyramid(grey, pyramid_, kWindow, kLevels, false);
    std::swap(previousPyramid_, pyramid_);  // previousPyramid_ now holds this image
    if (static_cast<int>(from.size()) < settings_.minInliers) return result;

    std::vector<cv::Point2f> to;
    std::vector<unsigned char> status;
    std::vector<float> error;
    cv::calcOpticalFlowPyrLK(pyramid_, previousPyramid_, from, to, status, error, kWindow, kLevels,
                             cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 10, 0.03));
    std::vector<cv::Point2f> src, dst;
    for (std::size_t i = 0; i < to.size(); ++i)
        if (status[i] && error[i] < kMaxPatchError) {
            src.push_back(picture[i]);
            dst.push_back(to[i]);
        }
    if (static_cast<int>(src.size()) < settings_.minInliers) return result;
    std::vector<unsigned char> mask;
    const cv::Mat h = cv::findHomography(src, dst, cv::RANSAC, 2.5, mask, 200, 0.995);
    if (h.empty()) return result;
    const cv::Matx33d next(h);
    result.inliers = cv::countNonZero(mask);
    if (result.inliers < settings_.minInliers || !plausiblePage(projectCorners(next, t.pictureSize), grey.size())) return result;
    last_ = next;
    result.pictureToImage = next;
    const bool good = result.inliers >= settings_.goodInliers && result.inliers >= settings_.goodRatio * static_cast<double>(from.size());
    result.quality = good ? FollowQuality::Good : FollowQuality::Poor;
    return result;
}

}  // namespace tracking
