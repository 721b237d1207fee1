/*
 * Turns the parsed options into one camera tracker, trying a real camera first, then a recording,
 * and otherwise building the virtual one. The feature cache folder, the shipped features and the
 * extended tracking choice are settled first because the three ways share them. Only the first two
 * can fail through open(), which is handed the caller's error string.
 */
#include "tools/CameraChoice.h"

#include "tools/CommandLine.h"
#include "tracking/camera/BookTargets.h"
#include "tracking/camera/CameraOptions.h"
#include "tracking/camera/CameraTrackerSource.h"
#include "tracking/camera/VirtualCamera.h"

std::unique_ptr<tracking::CameraTrackerSource> openCameraTracker(const CommandLine& options,
                                                                 std::string& error) {
    tracking::CameraOptions camera;
    camera.extendedTracking = options.extendedTracking;
    camera.cacheDir = options.cacheDir.empty() ? tracking::defaultFeatureCacheDir()
                                               : std::filesystem::path(options.cacheDir);
    camera.shippedFeatures = tracking::shippedFeatureFile();
    // Tests that a camera was named, not its number, so camera 0 counts as a choice.
    if (options.camera) {
        camera.kind = tracking::CameraOptions::Kind::Camera;
        camera.cameraIndex = *options.camera;
        return tracking::CameraTrackerSource::open(camera, error);
    }
    if (!options.video.empty()) {
        camera.kind = tracking::CameraOptions::Kind::Video;
        camera.videoPath = options.video;
        camera.secondsPerPicture = options.pictureSeconds;
        camera.loop = options.loop;
        return tracking::CameraTrackerSource::open(camera, error);
    }
    tracking::VirtualCameraSettings settings;
    settings.imageSize = {480, 640};  // held upright, like the phone
    settings.seed = options.seed + 1;
    // The virtual route bypasses CameraOptions::open, so extended tracking has to be passed on
    // through the tracker's own settings.
    tracking::PageTrackerSettings tracker;
    tracker.reportExtendedTracking = options.extendedTracking;
    return std::make_unique<tracking::CameraTrackerSource>(
        std::make_unique<tracking::VirtualCamera>(tracking::bookTargets(), settings),
        tracking::bookTargetDatabase(camera.cacheDir, camera.shippedFeatures), tracker);
}
