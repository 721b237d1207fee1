/*
 * Turns images from a synthetic camera, a capture device, a video file or a folder of pictures
 * into one observation per database target. open chooses and checks the frame source, then joins
 * it to the target database and the page tracker. Each poll sets the source's clock before
 * reading, hands a new image to the tracker, and derives a smoothed pose from the corners it
 * reports. The latest image, the tracker's report and the pose stay in members between polls, so
 * the header's accessors describe the most recent one.
 */
#include "tracking/camera/CameraTrackerSource.h"

#include "tracking/camera/BookTargets.h"
#include "tracking/camera/CaptureFrameSource.h"
#include "tracking/camera/ImageFolderSource.h"
#include "tracking/camera/VirtualCamera.h"

namespace tracking {

// tracker_ is built from the member database_, because the parameter of that name has already been
// moved from. This needs database_ to stay declared ahead of tracker_ in the class.
CameraTrackerSource::CameraTrackerSource(std::unique_ptr<FrameSource> frames, std::shared_ptr<const TargetDatabase> database,
                                         PageTrackerSettings settings)
    : frames_(std::move(frames)), database_(std::move(database)), tracker_(database_, settings) {}

std::unique_ptr<CameraTrackerSource> CameraTrackerSource::open(const CameraOptions& options, std::string& error) {
    std::unique_ptr<FrameSource> frames;
    switch (options.kind) {
        case CameraOptions::Kind::Virtual: {
            VirtualCameraSettings settings;
            settings.seed = options.virtualSeed;
            frames = std::make_unique<VirtualCamera>(bookTargets(), settings);
            break;
        }
        case CameraOptions::Kind::Camera: {
            auto camera = std::make_unique<CaptureFrameSource>(options.cameraIndex);
            if (!camera->isOpen()) {
                error = "cannot open camera " + std::to_string(options.cameraIndex);
                return nullptr;
            }
            frames = std::move(camera);
            break;
        }
        case CameraOptions::Kind::Video: {
            std::error_code ec;
            // With an error code these queries do not throw: a path that cannot be examined counts
            // as missing and ends in the same message.
            if (!std::filesystem::exists(options.videoPath, ec)) {
                error = "cannot open video " + options.videoPath.string() + ": it does not exist";
                return nullptr;
            }
            if (std::filesystem::is_directory(options.videoPath, ec)) {
                auto folder = std::make_unique<ImageFolderSource>(options.videoPath, 60.0,
                                                                  options.secondsPerPicture, options.loop);
                if (folder->size() == 0) {
                    error = "no images in " + options.videoPath.string();
                    return nullptr;
                }
                frames = std::move(folder);
            } else {
                auto video = std::make_unique<CaptureFrameSource>(options.videoPath.string());
                if (!video->isOpen()) {
                    error = "cannot open video " + options.videoPath.string();
                    return nullptr;
                }
                frames = std::move(video);
            }
            break;
        }
    }
    PageTrackerSettings settings;
    settings.reportExtendedTracking = options.extendedTracking;
    return std::make_unique<CameraTrackerSource>(std::move(frames), bookTargetDatabase(options.cacheDir, options.shippedFeatures), settings);
}

std::string CameraTrackerSource::currentTarget() const {
    const int t = tracker_.report().target;
    return t < 0 ? std::string() : database_->target(t).name;
}

std::vector<TargetObservation> CameraTrackerSource::poll(double unscaledTime) {
    frames_->setClock(unscaledTime);
    // Two images take turns, so that reading one allocates nothing and a failed read leaves the
    // latest image as it was.
    if (!ended_ && frames_->read(next_)) {
        cv::swap(image_, next_);
        tracker_.process(image_);
    } else if (!ended_) {
        // The recording is over: whatever was in view is gone.
        ended_ = true;
        // ended_ makes this run once. Later polls skip reading and keep reporting the tracker's
        // state after the reset.
        tracker_.reset();
    }
    const PageReport& report = tracker_.report();
    // Losing the page counts as a change too: going from target 3 to -1 and back to 3 clears the
    // smoother twice, so no old pose is blended into the new sighting.
    if (report.target != smoothedTarget_) {
        smoother_.reset();
        pose_.reset();
        smoothedTarget_ = report.target;
    }
    // Extended tracking keeps the last pose; otherwise a fresh pose from the corners.
    if (report.target >= 0 && report.corners && report.state != TrackingState::ExtendedTracked) {
        // The corners are pixels of image_, so the intrinsics have to be at that image's size as
        // well.
        const CameraIntrinsics camera = frames_->intrinsics().scaledTo(image_.size());
        // When no pose can be measured, pose_ keeps its earlier value, which is empty right after
        // a change of target.
        if (auto measured = poseFromCorners(*report.corners, database_->target(report.target).pictureSize, camera))
            pose_ = smoother_.smooth(*measured);
    }
    std::vector<TargetObservation> observations;
    observations.reserve(static_cast<std::size_t>(database_->size()));
    for (int i = 0; i < database_->size(); ++i) {
        TargetObservation o;
        o.target = database_->target(i).name;
        // With no page in view report.target is negative and matches no index, so each observation
        // keeps its default state.
        if (i == report.target) {
            o.state = report.state;
            o.pose = pose_;
        }
        observations.push_back(std::move(o));
    }
    return observations;
}

}  // namespace tracking
