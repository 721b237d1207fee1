#include "tracking/camera/PageDetector.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include "tracking/camera/OrbSettings.h"
#include "tracking/camera/PageGeometry.h"

namespace tracking {

namespace {
// Images (once scaled for the search) narrower than this hold no page the tracker could find:
// its features need a patch of 31 pixels and a margin around it.
constexpr int kMinSearchSide = 48;
}  // namespace

PageDetector::PageDetector(std::shared_ptr<const TargetDatabase> database, DetectorSettings settings)
    : database_(std::move(database)), settings_(settings) {
    // On a logarithmic scale of targets, from the book's ratio to the library's.
    const double t = std::clamp(std::log(double(std::max(1, database_->size())) / settings_.bookTargets) /
                                    std::log(double(settings_.libraryTargets) / settings_.bookTargets),
                                0.0, 1.0);
    ratio_ = static_cast<float>(settings_.ratio + t * (settings_.libraryRatio - settings_.ratio));
    OrbSettings orb;
    orb.features = settings_.frameFeatures;
    orb.levels = settings_.frameLevels;
    orb.scaleFactor = settings_.frameScaleFactor;
    orb.fastThreshold = settings_.fastThreshold;
    orb_ = orb.create();
    orb.fastThreshold = settings_.lowFastThreshold;
    lowContrastOrb_ = orb.create();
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
    const cv::Mat& seen = scale == 1.0 ? grey : scaled_;
    if (scale != 1.0) cv::resize(grey, scaled_, cv::Size(), scale, scale, cv::INTER_AREA);
    frameSize_ = grey.size();
    findFeatures(*orb_, seen, scale);
    if (auto found = search(grey, allowed)) return found;
    // A dim or blurred image has too few strong corners: fewer than half the features asked for.
    // They are looked for again with a lower threshold, which finds the page's fainter ones. An
    // image with hardly any (a plain or far out of focus surface) holds no page to find that way.
    const int corners = static_cast<int>(keypoints_.size());
    if (2 * corners >= settings_.frameFeatures || corners < settings_.minCornersToLookAgain) return std::nullopt;
    findFeatures(*lowContrastOrb_, seen, scale);
    return search(grey, allowed);
}

void PageDetector::findFeatures(cv::ORB& orb, const cv::Mat& seen, double scale) {
    orb.detectAndCompute(seen, cv::noArray(), keypoints_, descriptors_);
    if (scale == 1.0) return;
    const float back = static_cast<float>(1.0 / scale);
    for (cv::KeyPoint& k : keypoints_) k.pt = (k.pt + cv::Point2f(0.5f, 0.5f)) * back - cv::Point2f(0.5f, 0.5f);
}

std::optional<PageDetection> PageDetector::search(const cv::Mat& grey, const std::vector<bool>& allowed) {
    database_->index().match(descriptors_, settings_.maxDistance, ratio_, matches_, allowed);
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

std::optional<PageDetection> PageDetector::fit(const cv::Mat& grey, int target, const std::vector<FeatureIndex::Match>& matches) {
    const TargetDescription& t = database_->target(target);
    std::vector<cv::Point2f> from, to;
    for (const auto& m : matches) {
        if (m.target != target) continue;
        from.push_back(t.featurePoints[static_cast<std::size_t>(m.feature)]);
        to.push_back(keypoints_[static_cast<std::size_t>(m.query)].pt);
    }
    if (static_cast<int>(from.size()) < settings_.minMatches) return std::nullopt;
    std::vector<unsigned char> mask;
    const double pixel = std::max(1.0, grey.rows / 480.0);
    const auto pageShaped = [&](const cv::Matx33d& m) { return plausiblePage(projectCorners(m, t.pictureSize), grey.size()); };
    PageDetection d;
    d.target = target;
    const cv::Mat h = cv::findHomography(from, to, cv::RANSAC, 4.0 * pixel, mask, 400, 0.995);
    if (!h.empty()) {
        d.pictureToImage = cv::Matx33d(h);
        d.inliers = cv::countNonZero(mask);
    }
    const bool seeded = !h.empty() && d.inliers >= settings_.minSeedInliers && pageShaped(d.pictureToImage);
    // Many corners agreeing on one page-shaped homography do not happen by chance.
    if (seeded && d.inliers >= settings_.confirmedInliers) return d;
    if (!seeded) {
        // Too few matches agree on a homography: a page small in the image looks much like an
        // affine view of it, which three matches determine.
        const cv::Mat a = cv::estimateAffine2D(from, to, mask, cv::RANSAC, 4.0 * pixel, 400, 0.995);
        if (a.empty()) return std::nullopt;
        d.pictureToImage = cv::Matx33d(a.at<double>(0, 0), a.at<double>(0, 1), a.at<double>(0, 2), a.at<double>(1, 0),
                                       a.at<double>(1, 1), a.at<double>(1, 2), 0, 0, 1);
        d.inliers = cv::countNonZero(mask);
        if (d.inliers < settings_.minAffineInliers || !pageShaped(d.pictureToImage)) return std::nullopt;
    }
    // A fit from a handful of matches is a guess of where the page lies: the image's corners near
    // where the guess puts the page's own features are matched to them, which finds the many a
    // small, blurred or slanted page has beyond the few the index found, and the homography is
    // fitted again to those.
    const bool guessed = d.inliers < settings_.minInliers;
    if (guessed)
        for (const double radius : {settings_.guidedRadius, settings_.guidedRadius / 2}) {
            guidedMatches(t, d.pictureToImage, radius * pixel, from, to);
            if (static_cast<int>(from.size()) < settings_.minInliers) break;
            const cv::Mat g = cv::findHomography(from, to, cv::RANSAC, 3.0 * pixel, mask, 400, 0.995);
            if (g.empty()) break;
            const int inliers = cv::countNonZero(mask);
            if (inliers < d.inliers || !pageShaped(cv::Matx33d(g))) break;
            d.pictureToImage = cv::Matx33d(g);
            d.inliers = inliers;
        }
    if (d.inliers < settings_.minInliers) return std::nullopt;
    // A fit on fewer corners than would make chance unlikely is confirmed by comparing the
    // picture with the image, the more strictly when it began as a guess.
    d.similarity = pageSimilarity(grey, database_->working(target), t.workingScale, d.pictureToImage);
    if (d.similarity < (guessed ? settings_.minGuessSimilarity : settings_.minSimilarity)) return std::nullopt;
    return d;
}

void PageDetector::guidedMatches(const TargetDescription& t, const cv::Matx33d& pictureToImage, double radius,
                                 std::vector<cv::Point2f>& from, std::vector<cv::Point2f>& to) {
    from.clear();
    to.clear();
    // The frame's corners by cells of the radius, so each placed feature meets only its neighbours.
    const float cell = static_cast<float>(radius);
    const int cols = static_cast<int>(std::ceil(frameSize_.width / cell)) + 1;
    const int rows = static_cast<int>(std::ceil(frameSize_.height / cell)) + 1;
    cellStart_.assign(static_cast<std::size_t>(cols * rows + 1), 0);
    const auto cellOf = [&](cv::Point2f p) {
        const int cx = std::clamp(static_cast<int>(p.x / cell), 0, cols - 1);
        const int cy = std::clamp(static_cast<int>(p.y / cell), 0, rows - 1);
        return static_cast<std::size_t>(cy * cols + cx);
    };
    for (const cv::KeyPoint& k : keypoints_) ++cellStart_[cellOf(k.pt) + 1];
    for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    cellItems_.resize(keypoints_.size());
    std::vector<int> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t k = 0; k < keypoints_.size(); ++k)
        cellItems_[static_cast<std::size_t>(fill[cellOf(keypoints_[k].pt)]++)] = static_cast<int>(k);

    // Nearest page feature (in descriptor bits) for each frame corner within the radius of it.
    bestFeature_.assign(keypoints_.size(), {-1, settings_.maxDistance + 1});
    const std::vector<cv::Point2f> placed = project(pictureToImage, t.featurePoints);
    const float r2 = cell * cell;
    for (std::size_t f = 0; f < placed.size(); ++f) {
        const cv::Point2f p = placed[f];
        if (p.x < -cell || p.y < -cell || p.x > frameSize_.width + cell || p.y > frameSize_.height + cell) continue;
        const int cx = static_cast<int>(std::floor(p.x / cell)), cy = static_cast<int>(std::floor(p.y / cell));
        for (int y = std::max(0, cy - 1); y <= std::min(rows - 1, cy + 1); ++y)
            for (int x = std::max(0, cx - 1); x <= std::min(cols - 1, cx + 1); ++x) {
                const std::size_t c = static_cast<std::size_t>(y * cols + x);
                for (int i = cellStart_[c]; i < cellStart_[c + 1]; ++i) {
                    const int k = cellItems_[static_cast<std::size_t>(i)];
                    const cv::Point2f d = keypoints_[static_cast<std::size_t>(k)].pt - p;
                    if (d.x * d.x + d.y * d.y > r2) continue;
                    auto& best = bestFeature_[static_cast<std::size_t>(k)];
                    const int dist = FeatureIndex::distance(descriptors_.ptr<std::uint8_t>(k), t.descriptors.ptr<std::uint8_t>(static_cast<int>(f)));
                    if (dist < best.second) best = {static_cast<int>(f), dist};
                }
            }
    }
    for (std::size_t k = 0; k < keypoints_.size(); ++k)
        if (bestFeature_[k].first >= 0) {
            from.push_back(t.featurePoints[static_cast<std::size_t>(bestFeature_[k].first)]);
            to.push_back(keypoints_[k].pt);
        }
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
    const cv::Mat working = database_->working(d.target);
    cv::Mat drawn, mask;
    cv::warpPerspective(working, drawn, workingToRoi, roi.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, 0);
    cv::warpPerspective(cv::Mat(working.size(), CV_8U, cv::Scalar(255)), mask, workingToRoi, roi.size(), cv::INTER_NEAREST,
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
