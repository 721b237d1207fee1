#pragma once

#include <optional>

#include "tracking/TrackerSource.h"
#include "tracking/camera/CameraIntrinsics.h"
#include "tracking/camera/PageGeometry.h"

namespace tracking {

// The page's pose relative to the camera from its corners in the image. The page is one unit
// wide, lies in its target's x-z plane with its top edge toward +z and its printed side toward
// +y; the camera looks along +z with +y up (left-handed), as the world does.
std::optional<TargetPose> poseFromCorners(const PageCorners& corners, cv::Size pictureSize, const CameraIntrinsics& camera);

// Softens frame-to-frame jitter: small changes are eased in, large movements are followed at
// once so the scene does not lag behind a moving page.
class PoseSmoother {
public:
    TargetPose smooth(const TargetPose& measured);
    void reset() { last_.reset(); }

private:
    std::optional<TargetPose> last_;
};

}  // namespace tracking
