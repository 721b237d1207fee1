#pragma once

#include <memory>
#include <optional>
#include <string>

#include <opencv2/core.hpp>

#include "tracking/TrackingState.h"
#include "tracking/camera/PageDetector.h"
#include "tracking/camera/PageFollower.h"
#include "tracking/camera/PageGeometry.h"

namespace tracking {

struct PageTrackerSettings {
    DetectorSettings detector;
    FollowerSettings follower;
    // Frames a followed page may be out of sight before it counts as gone.
    int extendedFrames = 12;
    // While briefly out of sight the page is reported as extended tracked (4) with its last
    // pose; off, it stays tracked (3) for those frames, so that a page that is really gone
    // goes straight from tracked to no pose.
    bool reportExtendedTracking = true;
    // Every so many frames (and on every frame for a while after a poorly followed one) a
    // followed page is checked, to notice a swapped page: unless its corners agree with the
    // picture, the search runs; when that finds nothing, the page is compared with its picture.
    int verifyEvery = 10;
    // A check needs no search when at least confirmShare of the page's follow corners inside
    // the image (and confirmCorners of them) correlate with the picture at confirmCorrelation
    // where the page was followed to. Pages that share much of their layout agree at under half
    // of them; a blurred image agrees at few, and is searched.
    double confirmCorrelation = 0.8;
    double confirmShare = 0.7;
    int confirmCorners = 20;
    double minSimilarity = 0.3;
};

// The tracker's view after one image.
struct PageReport {
    int target = -1;  // the page being followed, -1 for none
    TrackingState state = TrackingState::NoPose;
    std::optional<PageCorners> corners;  // where the page is in the image (while it has a pose)
    cv::Matx33d pictureToImage;
    int lostTarget = -1;  // a page that went to no pose with this image, -1 for none
};

// What the tracker's latest image cost, for a run's figures and the benchmarks.
struct PageTrackerTimes {
    double seconds = 0;        // the whole of process()
    bool searched = false;     // the whole image was searched for any page
    double searchSeconds = 0;  // that search (PageDetector::detect) alone, 0 when none ran
    bool following = false;    // a page was followed when the image came
    bool found = false;        // a page is followed after it
};

// Recognises and follows one page at a time. While no page is followed every image is searched
// for any page; once found, the page is followed from image to image and checked against its
// picture now and then. States: detected (2) on the image it is found, tracked (3) while
// followed well, limited (1) while poorly seen, extended tracked (4) while briefly out of
// sight, no pose (0) when gone.
class PageTracker {
public:
    explicit PageTracker(std::shared_ptr<const TargetDatabase> database, PageTrackerSettings settings = {});

    // Takes a grey or colour image.
    const PageReport& process(const cv::Mat& image);
    const PageReport& report() const { return report_; }
    const PageTrackerTimes& times() const { return times_; }
    const TargetDatabase& database() const { return *database_; }
    void reset();

private:
    void step(const cv::Mat& image);
    std::optional<PageDetection> timedDetect(const cv::Mat& grey);
    void search(const cv::Mat& grey, bool resuming);
    bool showsPage(const TargetDescription& t, const cv::Matx33d& pictureToImage) const;
    void lose();
    void adopt(PageDetection found, bool sameAsBefore);

    std::shared_ptr<const TargetDatabase> database_;
    PageTrackerSettings settings_;
    PageDetector detector_;
    PageFollower follower_;
    PageReport report_;
    PageTrackerTimes times_;
    int framesOutOfSight_ = 0;
    int framesSinceCheck_ = 0;
    int suspectFrames_ = 0;
    cv::Mat grey_;
};

}  // namespace tracking
