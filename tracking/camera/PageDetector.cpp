#include "tracking/camera/PageDetector.h"

#include <algorithm>
#include <numeric>

#include <opencv2/calib3d.hpp>

#include "tracking/camera/OrbSettings.h"
#include "tracking/camera/PageGeometry.h"

namespace tracking {

PageDetector::PageDetector(std::shared_ptr<const TargetDatabase> database, DetectorSettings settings)
    : database_(std::move(database)), settings_(settings) {
    OrbSettings orb;
    orb.features = settings_.frameFeatures;
    orb.levels = settings_.frameLevels;
    orb.scaleFactor = 1.3f;
    orb.fastThreshold = 15;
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
    orb_->detectAndCompute(grey, cv::noArray(), keypoints_, descriptors_);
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
    d.similarity = pageSimilarity(grey, t.working, t.workingScale, d.pictureToImage);
    if (d.similarity < settings_.minSimilarity) return std::nullopt;
    return d;
}

}  // namespace tracking
