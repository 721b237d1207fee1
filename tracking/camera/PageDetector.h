#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include "tracking/camera/FeatureIndex.h"
#include "tracking/camera/TargetDatabase.h"

namespace tracking {

// A page found in a camera image.
struct PageDetection {
    int target = -1;
    cv::Matx33d pictureToImage;  // picture pixels -> image pixels
    int inliers = 0;
    double similarity = 0;  // picture against image, when it was compared
};

struct DetectorSettings {
    int frameFeatures = 400;
    int frameLevels = 3;
    float frameScaleFactor = 1.3f;
    int fastThreshold = 18;
    int lowFastThreshold = 8;  // a second look at images with under half frameFeatures corners
    // ... but at least this many: the dimmest pages found on the generated views show 60 and
    // more, an out-of-focus desk a handful.
    int minCornersToLookAgain = 16;
    double frameScale = 1.0;  // features are found on the image scaled by this
    int maxDistance = 64;
    // A match must be this much nearer than its nearest rival: `ratio` over a book of pages,
    // easing to `libraryRatio` over `libraryTargets` and more, among which a rival lies nearer
    // by chance (the index's keys grow with it, see FeatureIndex).
    float ratio = 0.8f;
    float libraryRatio = 0.97f;
    int bookTargets = 30;
    int libraryTargets = 1000;
    int minMatches = 4;
    // A fit on fewer than minInliers is a guess (a homography on minSeedInliers, or else an
    // affine fit on minAffineInliers) grown by matching the image's corners within guidedRadius
    // (pixels of a 480-line image) of where it puts the page's features.
    int minSeedInliers = 5;
    int minAffineInliers = 4;
    int minInliers = 10;
    double guidedRadius = 12;
    double minGuessSimilarity = 0.6;  // picture against image, for fits that began as a guess
    int candidates = 3;          // targets tried per frame, most votes first
    int confirmedInliers = 30;    // from this many inliers on, a fit needs no comparison
    double minSimilarity = 0.35;  // picture against image, for fits with fewer inliers
};

// Finds which page, if any, a camera image shows: the image's features are looked up in the one
// index over every target's features, the targets with most votes get a RANSAC homography (or,
// from a handful of matches, an affine guess), a fit short of many inliers gathers more by
// matching the image's corners near where it puts the page's features, and a fit counts only
// when its geometry is that of a page and the picture really is there.
class PageDetector {
public:
    explicit PageDetector(std::shared_ptr<const TargetDatabase> database, DetectorSettings settings = {});

    std::optional<PageDetection> detect(const cv::Mat& grey);
    // Looks only for one target (to confirm or re-find a page that is being followed).
    std::optional<PageDetection> detectTarget(const cv::Mat& grey, int target);

    // Places a detection's corners to a fraction of a pixel (features alone are good to a few
    // pixels): the picture is drawn where the detection puts it, its corners followed by optical
    // flow from that drawing into the image, and the homography fitted again. Costs about as much
    // as a search, so it is done once per found page, not on every image searched.
    void refine(const cv::Mat& grey, PageDetection& detection) const;

    const DetectorSettings& settings() const { return settings_; }

    // Larger images (photos, a page's own picture) are searched brought down to this longer
    // side: the targets are described for pages up to the height of a 480-line image.
    static constexpr int kMaxSearchSide = 640;

private:
    std::optional<PageDetection> run(const cv::Mat& grey, const std::vector<bool>& allowed);
    void findFeatures(cv::ORB& orb, const cv::Mat& seen, double scale);
    std::optional<PageDetection> search(const cv::Mat& grey, const std::vector<bool>& allowed);
    std::optional<PageDetection> fit(const cv::Mat& grey, int target, const std::vector<FeatureIndex::Match>& matches);
    void guidedMatches(const TargetDescription& t, const cv::Matx33d& pictureToImage, double radius,
                       std::vector<cv::Point2f>& from, std::vector<cv::Point2f>& to);

    std::shared_ptr<const TargetDatabase> database_;
    DetectorSettings settings_;
    float ratio_;  // for this database's number of targets
    cv::Ptr<cv::ORB> orb_;
    cv::Ptr<cv::ORB> lowContrastOrb_;
    std::vector<cv::KeyPoint> keypoints_;
    cv::Mat descriptors_;
    cv::Mat scaled_;
    std::vector<FeatureIndex::Match> matches_;
    cv::Size frameSize_;
    std::vector<int> cellStart_, cellItems_;
    std::vector<std::pair<int, int>> bestFeature_;
};

}  // namespace tracking
