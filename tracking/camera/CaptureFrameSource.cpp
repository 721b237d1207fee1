/*
 * Reads images from a capture stream and estimates the camera's intrinsics from their size and an
 * assumed horizontal field of view.
 */
#include "tracking/camera/CaptureFrameSource.h"

#include "tracking/camera/MediaCodecs.h"

namespace tracking {

CaptureFrameSource::CaptureFrameSource(int cameraIndex, double fov)
    : stream_(MediaCodecs::openCamera(cameraIndex, {640, 480})), fieldOfView_(fov) {}

CaptureFrameSource::CaptureFrameSource(const std::string& videoFile, double fov)
    : stream_(MediaCodecs::openVideo(videoFile)), fieldOfView_(fov) {}

bool CaptureFrameSource::read(cv::Mat& image) {
    // A stream that did not open, a failed read and an empty image all count as no frame.
    if (!stream_ || !stream_->read(image) || image.empty()) return false;
    size_ = image.size();
    return true;
}

CameraIntrinsics CaptureFrameSource::intrinsics() const {
    cv::Size size = size_;
    // Before the first image the stream's own size serves, then 640 x 480.
    if (size.area() == 0 && stream_) size = stream_->frameSize();
    if (size.area() == 0) size = {640, 480};
    return CameraIntrinsics::fromFieldOfView(size, fieldOfView_);
}

}  // namespace tracking
