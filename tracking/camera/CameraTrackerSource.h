#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "tracking/TrackerSource.h"
#include "tracking/camera/CameraOptions.h"
#include "tracking/camera/FrameSource.h"
#include "tracking/camera/PageTracker.h"
#include "tracking/camera/PoseFromCorners.h"
#include "tracking/camera/PoseSmoother.h"

namespace tracking {

// The camera tracker behind the tracking seam: each poll takes the next camera image, runs the
// page tracker on it and reports every target: the page in view with its state and smoothed
// pose, every other page as no pose. The latest image and the page's corners in it are kept for
// the window, which draws the image as its background and the page scene over the page.
class CameraTrackerSource : public TrackerSource {
public:
    CameraTrackerSource(std::unique_ptr<FrameSource> frames, std::shared_ptr<const TargetDatabase> database,
                        PageTrackerSettings settings = {});

    // A source over the book's own pages, reading from what the options name. nullptr with
    // `error` set when the camera or recording cannot be opened.
    static std::unique_ptr<CameraTrackerSource> open(const CameraOptions& options, std::string& error);

    std::vector<TargetObservation> poll(double unscaledTime) override;

    // The latest camera image (BGR, origin top left); empty before the first poll.
    const cv::Mat& latestImage() const { return image_; }
    // The followed page's picture corners in the latest image (top-left, top-right,
    // bottom-right, bottom-left; pixels, origin top left), while it has a pose.
    const std::optional<PageCorners>& currentCorners() const { return tracker_.report().corners; }
    // The followed page's target name, empty for none.
    std::string currentTarget() const;
    TrackingState currentState() const { return tracker_.report().state; }
    CameraIntrinsics intrinsics() const { return frames_->intrinsics(); }
    // True once the frame source has run out (the end of a recording).
    bool ended() const { return ended_; }
    // What the page tracker's latest image cost (its search, whether it was following a page and
    // whether it follows one after it), for the figures of a run.
    const PageTrackerTimes& lastProcessTime() const { return tracker_.times(); }
    FrameSource& frames() { return *frames_; }

private:
    std::unique_ptr<FrameSource> frames_;
    std::shared_ptr<const TargetDatabase> database_;
    PageTracker tracker_;
    PoseSmoother smoother_;
    int smoothedTarget_ = -1;
    std::optional<TargetPose> pose_;
    cv::Mat image_;
    cv::Mat next_;
    bool ended_ = false;
};

}  // namespace tracking
