#pragma once

#include <opencv2/core.hpp>

namespace tracking {

// A pinhole camera: focal lengths and principal point in pixels, image origin at the top left.
struct CameraIntrinsics {
    cv::Size imageSize{640, 480};
    double fx = 554.3, fy = 554.3, cx = 320, cy = 240;

    // A camera of the given horizontal field of view, centred; webcams are about 60 degrees.
    static CameraIntrinsics fromFieldOfView(cv::Size imageSize, double horizontalDegrees = 60.0);
    cv::Matx33d matrix() const { return {fx, 0, cx, 0, fy, cy, 0, 0, 1}; }
    double verticalFieldOfViewDegrees() const;
    // The same camera delivering images of another size.
    CameraIntrinsics scaledTo(cv::Size size) const;
};

}  // namespace tracking
