#pragma once

#include <optional>

#include "tracking/TrackerSource.h"
#include "tracking/camera/CameraIntrinsics.h"
#include "tracking/camera/PageGeometry.h"

namespace tracking {

// The page's pose relative to the camera from its corners in the image. The page is kPageWidth
// wide, lies in its target's x-z plane with its top edge toward +z and its printed side toward
// +y; the camera looks along +z with +y up (left-handed), as the world does.
std::optional<TargetPose> poseFromCorners(const PageCorners& corners, cv::Size pictureSize, const CameraIntrinsics& camera);

}  // namespace tracking
