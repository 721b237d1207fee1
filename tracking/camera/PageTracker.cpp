#include "tracking/camera/PageTracker.h"

#include <chrono>

#include <opencv2/imgproc.hpp>

namespace tracking {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

PageTracker::PageTracker(std::shared_ptr<const TargetDatabase> database, PageTrackerSettings settings)
    : database_(std::move(database)), settings_(settings), detector_(database_, settings.detector), follower_(database_, settings.follower) {}

void PageTracker::reset() {
    report_ = PageReport{};
    times_ = PageTrackerTimes{};
    framesOutOfSight_ = 0;
    framesSinceCheck_ = 0;
    suspectFrames_ = 0;
}

void PageTracker::lose() {
    report_.lostTarget = report_.target;
    report_.target = -1;
    report_.state = TrackingState::NoPose;
    report_.corners.reset();
    framesOutOfSight_ = 0;
}

const PageReport& PageTracker::process(const cv::Mat& image) {
    const auto started = Clock::now();
    times_ = PageTrackerTimes{};
    times_.following = report_.target >= 0;
    step(image);
    times_.found = report_.target >= 0;
    times_.seconds = secondsSince(started);
    return report_;
}

std::optional<PageDetection> PageTracker::timedDetect(const cv::Mat& grey) {
    const auto started = Clock::now();
    std::optional<PageDetection> found = detector_.detect(grey);
    times_.searched = true;
    times_.searchSeconds = secondsSince(started);
    return found;
}

void PageTracker::step(const cv::Mat& image) {
    if (image.channels() == 1) grey_ = image;
    else cv::cvtColor(image, grey_, image.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    report_.lostTarget = -1;

    if (report_.target < 0) {
        search(grey_, false);
        return;
    }
    if (report_.state == TrackingState::ExtendedTracked || framesOutOfSight_ > 0) {
        search(grey_, true);
        return;
    }

    const TargetDescription& t = database_->target(report_.target);
    FollowResult followed = follower_.follow(grey_);
    // After a poorly followed image the search runs on every image for a while: a page turned
    // under a still camera looks like that for one image and then follows well again, on the
    // new page's corners.
    if (followed.quality == FollowQuality::Poor) suspectFrames_ = settings_.verifyEvery;
    const bool due = ++framesSinceCheck_ >= settings_.verifyEvery || suspectFrames_-- > 0;
    if (followed.quality != FollowQuality::Lost && due) {
        // Now and then the followed page is checked: when the image shows the picture's own
        // corners where the page was followed to, it is still the page. Otherwise the whole
        // search runs: it catches a page that was swapped for another under the camera.
        framesSinceCheck_ = 0;
        if (showsPage(t, followed.pictureToImage)) {
            suspectFrames_ = 0;
        } else if (std::optional<PageDetection> found = timedDetect(grey_)) {
            if (found->target != report_.target) {
                lose();
                adopt(*found, false);
                return;
            }
            // Still the same page; the followed corners are more exact than the search's.
            suspectFrames_ = 0;
        } else if (pageSimilarity(grey_, database_->working(report_.target), t.workingScale, followed.pictureToImage) < settings_.minSimilarity) {
            followed.quality = FollowQuality::Lost;
        }
    }
    if (followed.quality == FollowQuality::Lost) {
        framesOutOfSight_ = 1;
        if (settings_.reportExtendedTracking) report_.state = TrackingState::ExtendedTracked;
        else report_.state = TrackingState::Tracked;
        return;  // keeps the last corners and pose
    }
    report_.state = followed.quality == FollowQuality::Good ? TrackingState::Tracked : TrackingState::Limited;
    report_.pictureToImage = followed.pictureToImage;
    report_.corners = projectCorners(followed.pictureToImage, t.pictureSize);
}

bool PageTracker::showsPage(const TargetDescription& t, const cv::Matx33d& pictureToImage) const {
    const CornerAgreement a =
        cornerAgreement(grey_, database_->working(report_.target), t.workingScale, t.followPoints, pictureToImage, settings_.confirmCorrelation);
    return a.tried >= settings_.confirmCorners && a.agreeing >= settings_.confirmShare * a.tried;
}

void PageTracker::search(const cv::Mat& grey, bool resuming) {
    std::optional<PageDetection> found = timedDetect(grey);
    if (resuming && !found) {
        if (++framesOutOfSight_ > settings_.extendedFrames) lose();
        return;
    }
    if (!found) return;
    if (resuming && found->target != report_.target) lose();
    adopt(*found, resuming && found->target == report_.target);
}

void PageTracker::adopt(PageDetection found, bool sameAsBefore) {
    detector_.refine(grey_, found);
    report_.target = found.target;
    report_.state = sameAsBefore ? TrackingState::Tracked : TrackingState::Detected;
    report_.pictureToImage = found.pictureToImage;
    report_.corners = projectCorners(found.pictureToImage, database_->target(found.target).pictureSize);
    framesOutOfSight_ = 0;
    framesSinceCheck_ = 0;
    suspectFrames_ = 0;
    follower_.start(grey_, found.target, found.pictureToImage);
}

}  // namespace tracking
