#include "tracking/camera/CaptureFrameSource.h"

namespace tracking {

CaptureFrameSource::CaptureFrameSource(int cameraIndex, double fov) : fieldOfView_(fov) {
    capture_.open(cameraIndex);
    if (capture_.isOpened()) {
        capture_.set(cv::CAP_PROP_FRAME_WIDTH, 640);
        capture_.set(cv::CAP_PROP_FRAME_HEIGHT, 480);
    }
}

CaptureFrameSource::CaptureFrameSource(const std::string& videoFile, double fov) : fieldOfView_(fov) {
    capture_.open(videoFile);
}

bool CaptureFrameSource::read(cv::Mat& image) {
    if (!capture_.isOpened() || !capture_.read(image) || image.empty()) return false;
    size_ = image.size();
    return true;
}

CameraIntrinsics CaptureFrameSource::intrinsics() const {
    cv::Size size = size_;
    if (size.area() == 0)
        size = {static_cast<int>(capture_.get(cv::CAP_PROP_FRAME_WIDTH)), static_cast<int>(capture_.get(cv::CAP_PROP_FRAME_HEIGHT))};
    if (size.area() == 0) size = {640, 480};
    return CameraIntrinsics::fromFieldOfView(size, fieldOfView_);
}

}  // namespace tracking
