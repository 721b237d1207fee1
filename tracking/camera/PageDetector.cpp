#include "tracking/camera/PageDetector.h"

#include <algorithm>
#include <numeric>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include "tracking/camera/OrbSettings.h"
#include "tracking/camera/PageGeometry.h"

namespace tracking {

namespace {
constexpr int kMaxSearchSide = 640;
// Images (once scaled for the search) narrower than this hold no page the tracker could find:
// its features need a patch of 31 pixels and a margin around it.
constexpr int kMinSearchSide = 48;
}  // namespace

PageDetector::PageDetector(std::shared_ptr<const TargetDatabase> database, DetectorSettings settings)
    : database_(std::move(database)), settings_(settings) {
    OrbSettings orb;
    orb.features = settings_.frameFeatures;
    orb.levels = settings_.frameLevels;
    orb.scaleFactor = settings_.frameScaleFactor;
    orb.fastThreshold = settings_.fastThreshold;
    orb_ = orb.create();
}

std::optional<PageDetection> PageDetector::detect(const cv::Mat& grey) { return run(grey, {}); }

std::optional<PageDetection> PageDetector::detectTarget(const cv::Mat& grey, int target) {
    std::vector<bool> allowed(static_cast<std::size_t>(database_->size()), false);
    allowed.at(static_cast<std::size_t>(target)) = true;
    return run(grey, allowed);
}

std::optional<PageDetection> PageDetector::run(const cv::Mat& grey, const std::vector<bool>& allowed) {
    if (grey.empty() || database_->size() == 0) return std::nullopt;
    // Large images (photos, a page's own picture) are searched at about camera size: the
    // targets are described for pages up to the height of a 480-line image.
    const double scale = settings_.frameScale * std::min(1.0, double(kMaxSearchSide) / std::max(grey.cols, grey.rows));
    // A thin strip (a 1 × 1280 picture, say) is no page; scaled, its short side would vanish.
    const cv::Size searched(static_cast<int>(std::lround(grey.cols * scale)), static_cast<int>(std::lround(grey.rows * scale)));
    if (std::min(searched.width, searched.height) < kMinSearchSide) return std::nullopt;
    if (scale != 1.0) {
        cv::resize(grey, scaled_, cv::Size(), scale, scale, cv::INTER_AREA);
        orb_->detectAndCompute(scaled_, cv::noArray(), keypoints_, descriptors_);
        const float back = static_cast<float>(1.0 / scale);
        for (cv::KeyPoint& k : keypoints_) k.pt = (k.pt + cv::Point2f(0.5f, 0.5f)) * back - cv::Point2f(0.5f, 0.5f);
    } else {
        orb_->detectAndCompute(grey, cv::noArray(), keypoints_, descriptors_);
    }
    database_->index().match(descriptors_, settings_.maxDistance, settings_.ratio, matches_, allowed);

    std::vector<int> votes(static_cast<std::size_t>(database_->size()), 0);
    for (const auto& m : matches_) ++votes[static_cast<std::size_t>(m.target)];
    std::vector<int> order(votes.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return votes[static_cast<std::size_t>(a)] > votes[static_cast<std::size_t>(b)]; });

    for (int i = 0; i < settings_.candidates && i < static_cast<int>(order.size()); ++i) {
        const int target = order[static_cast<std::size_t>(i)];
        if (votes[static_cast<std::size_t>(target)] < settings_.minMatches) break;
        if (auto found = fit(grey, target, matches_)) return found;
    }
    return std::nullopt;
}

std::optional<PageDetection> PageDetector::fit(const cv::Mat& grey, int target, const std::vector<FeatureIndex::Match>& matches) const {
    const TargetDescription& t = database_->target(target);
    std::vector<cv::Point2f> from, to;
    for (const auto& m : matches) {
        if (m.target != target) continue;
        from.push_back(t.featurePoints[static_cast<std::size_t>(m.feature)]);
        to.push_back(keypoints_[static_cast<std::size_t>(m.query)].pt);
    }
    if (static_cast<int>(from.size()) < settings_.minMatches) return std::nullopt;
    std::vector<unsigned char> mask;
    const double threshold = 4.0 * std::max(1.0, grey.rows / 480.0);
    const cv::Mat h = cv::findHomography(from, to, cv::RANSAC, threshold, mask, 400, 0.995);
    if (h.empty()) return std::nullopt;
    PageDetection d;
    d.target = target;
    d.pictureToImage = cv::Matx33d(h);
    d.inliers = cv::countNonZero(mask);
    if (d.inliers < settings_.minInliers) return std::nullopt;
    if (!plausiblePage(projectCorners(d.pictureToImage, t.pictureSize), grey.size())) return std::nullopt;
    // Many corners agreeing on one page-shaped homography do not happen by chance; a fit on
    // fewer is confirmed by comparing the picture with the image.
    if (d.inliers < settings_.confirmedInliers) {
        d.similarity = pageSimilarity(grey, t.working, t.workingScale, d.pictureToImage);
        if (d.similarity < settings_.minSimilarity) return std::nullopt;
    }
    return d;
}

// Feature positions are good to a pixel or two at their own scale; to place the page's corners
// more exactly, the picture is drawn where the fit puts it, its corners followed by optical flow
// from that drawing into the image, and the homography fitted again to where they land.
void PageDetector::refine(const cv::Mat& grey, PageDetection& d) const {
    const TargetDescription& t = database_->target(d.target);
    // Only the part of the image around the page takes part.
    const PageCorners corners = projectCorners(d.pictureToImage, t.pictureSize);
    const cv::Rect roi = (cv::boundingRect(std::vector<cv::Point2f>(corners.begin(), corners.end())) + cv::Size(16, 16) - cv::Point(8, 8)) &
                         cv::Rect(0, 0, grey.cols, grey.rows);
    if (roi.width < 16 || roi.height < 16) return;
    const cv::Mat seen = grey(roi);
    const double s = 1.0 / t.workingScale;
    const cv::Matx33d workingToRoi = cv::Matx33d(1, 0, -roi.x, 0, 1, -roi.y, 0, 0, 1) * d.pictureToImage *
                                     cv::Matx33d(s, 0, 0.5 * s - 0.5, 0, s, 0.5 * s - 0.5, 0, 0, 1);
    cv::Mat drawn, mask;
    cv::warpPerspective(t.working, drawn, workingToRoi, roi.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, 0);
    cv::warpPerspective(cv::Mat(t.working.size(), CV_8U, cv::Scalar(255)), mask, workingToRoi, roi.size(), cv::INTER_NEAREST,
                        cv::BORDER_CONSTANT, 0);
    // Match the drawing's brightness and contrast to the image's over the page.
    cv::Scalar mi, si, md, sd;
    cv::meanStdDev(seen, mi, si, mask);
    cv::meanStdDev(drawn, md, sd, mask);
    if (sd[0] < 1) return;
    drawn.convertTo(drawn, CV_8U, si[0] / sd[0], mi[0] - md[0] * si[0] / sd[0]);
    seen.copyTo(drawn, 255 - mask);

    const std::vector<cv::Point2f> placed = project(d.pictureToImage, t.followPoints);
    std::vector<cv::Point2f> from, picture;
    const cv::Point2f origin(static_cast<float>(roi.x), static_cast<float>(roi.y));
    const cv::Rect2f inside(8.f, 8.f, static_cast<float>(roi.width - 16), static_cast<float>(roi.height - 16));
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (inside.contains(placed[i] - origin)) {
            from.push_back(placed[i] - origin);
            picture.push_back(t.followPoints[i]);
        }
    if (from.size() < 12) return;
    std::vector<cv::Point2f> to;
    std::vector<unsigned char> status;
    std::vector<float> error;
    cv::calcOpticalFlowPyrLK(drawn, seen, from, to, status, error, cv::Size(11, 11), 2,
                             cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 20, 0.01));
    std::vector<cv::Point2f> src, dst;
    for (std::size_t i = 0; i < to.size(); ++i)
        if (status[i]) {
            src.push_back(picture[i]);
            dst.push_back(to[i] + origin);
        }
    if (src.size() < 12) return;
    std::vector<unsigned char> inliers;
    const cv::Mat h = cv::findHomography(src, dst, cv::RANSAC, 1.5, inliers, 200, 0.995);
    if (h.empty() || cv::countNonZero(inliers) < 12) return;
    const cv::Matx33d refined(h);
    if (plausiblePage(projectCorners(refined, t.pictureSize), grey.size())) d.pictureToImage = refined;
}

}  // namespace tracking
