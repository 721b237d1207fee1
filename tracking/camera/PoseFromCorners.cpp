#include "tracking/camera/PoseFromCorners.h"

#include <algorithm>
#include <cmath>

#include <opencv2/calib3d.hpp>

#include "tracking/PageSize.h"

namespace tracking {

namespace {

engine::Quat quatFromMatrix(const cv::Matx33d& m) {
    // Shepperd's method: pick the largest of the four diagonal combinations for stability.
    const double trace = m(0, 0) + m(1, 1) + m(2, 2);
    double x, y, z, w;
    if (trace > 0) {
        const double s = 2 * std::sqrt(trace + 1);
        w = 0.25 * s;
        x = (m(2, 1) - m(1, 2)) / s;
        y = (m(0, 2) - m(2, 0)) / s;
        z = (m(1, 0) - m(0, 1)) / s;
    } else if (m(0, 0) > m(1, 1) && m(0, 0) > m(2, 2)) {
        const double s = 2 * std::sqrt(1 + m(0, 0) - m(1, 1) - m(2, 2));
        w = (m(2, 1) - m(1, 2)) / s;
        x = 0.25 * s;
        y = (m(0, 1) + m(1, 0)) / s;
        z = (m(0, 2) + m(2, 0)) / s;
    } else if (m(1, 1) > m(2, 2)) {
        const double s = 2 * std::sqrt(1 + m(1, 1) - m(0, 0) - m(2, 2));
        w = (m(0, 2) - m(2, 0)) / s;
        x = (m(0, 1) + m(1, 0)) / s;
        y = 0.25 * s;
        z = (m(1, 2) + m(2, 1)) / s;
    } else {
        const double s = 2 * std::sqrt(1 + m(2, 2) - m(0, 0) - m(1, 1));
        w = (m(1, 0) - m(0, 1)) / s;
        x = (m(0, 2) + m(2, 0)) / s;
        y = (m(1, 2) + m(2, 1)) / s;
        z = 0.25 * s;
    }
    return engine::Quat(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                        static_cast<float>(w))
        .normalized();
}

}  // namespace

std::optional<TargetPose> poseFromCorners(const PageCorners& corners, cv::Size pictureSize,
                                          const CameraIntrinsics& camera) {
    if (pictureSize.width <= 0) return std::nullopt;
    const float halfW = 0.5f * kPageWidth;
    const float halfH =
        halfW * static_cast<float>(pictureSize.height) / static_cast<float>(pictureSize.width);
    // Corner positions in the target's frame with y flipped (y is 0 on the page, so only the
    // meaning changes): OpenCV's camera is right-handed with y down, ours left-handed with y up,
    // and flipping y on both sides turns one rotation into the other.
    const std::vector<cv::Point3f> object{
        {-halfW, 0, halfH}, {halfW, 0, halfH}, {halfW, 0, -halfH}, {-halfW, 0, -halfH}};
    const std::vector<cv::Point2f> image(corners.begin(), corners.end());
    cv::Vec3d rvec, tvec;
    if (!cv::solvePnP(object, image, camera.matrix(), cv::noArray(), rvec, tvec, false, cv::SOLVEPNP_IPPE))
        return std::nullopt;
    cv::Matx33d r;
    cv::Rodrigues(rvec, r);
    const cv::Matx33d flip(1, 0, 0, 0, -1, 0, 0, 0, 1);
    TargetPose pose;
    pose.position = {static_cast<float>(tvec[0]), static_cast<float>(-tvec[1]), static_cast<float>(tvec[2])};
    pose.rotation = quatFromMatrix(flip * r * flip);
    if (!std::isfinite(pose.position.x) || pose.position.z <= 0) return std::nullopt;
    return pose;
}

}  // namespace tracking
