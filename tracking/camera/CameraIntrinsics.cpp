/*
 * Derives pinhole focal lengths from a field of view and back, and rescales a camera to another
 * image size.
 */
#include "tracking/camera/CameraIntrinsics.h"

#include <cmath>

namespace tracking {

CameraIntrinsics CameraIntrinsics::fromFieldOfView(cv::Size imageSize, double horizontalDegrees) {
    CameraIntrinsics k;
    k.imageSize = imageSize;
    // Degrees times pi / 360 is half the angle in radians: 640 pixels at 60 degrees give 320 /
    // tan(30°), about 554.3.
    k.fx = k.fy = 0.5 * imageSize.width / std::tan(horizontalDegrees * CV_PI / 360.0);
    k.cx = 0.5 * imageSize.width;
    k.cy = 0.5 * imageSize.height;
    return k;
}

double CameraIntrinsics::verticalFieldOfViewDegrees() const {
    return 2.0 * std::atan(0.5 * imageSize.height / fy) * 180.0 / CV_PI;
}

CameraIntrinsics CameraIntrinsics::scaledTo(cv::Size size) const {
    // An empty own size would divide by zero below.
    if (size == imageSize || imageSize.width == 0 || imageSize.height == 0) return *this;
    const double sx = double(size.width) / imageSize.width, sy = double(size.height) / imageSize.height;
    CameraIntrinsics k = *this;
    k.imageSize = size;
    k.fx *= sx;
    k.cx *= sx;
    k.fy *= sy;
    k.cy *= sy;
    return k;
}

}  // namespace tracking
