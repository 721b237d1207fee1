#pragma once

#include <memory>
#include <string>

#include "tracking/camera/FrameSource.h"
#include "tracking/camera/VideoStream.h"

namespace tracking {

// A camera by index, or a video file, through OpenCV's capture. Intrinsics are those of a
// typical webcam (60 degrees across) unless given.
class CaptureFrameSource : public FrameSource {
public:
    explicit CaptureFrameSource(int cameraIndex, double horizontalFieldOfView = 60.0);
    explicit CaptureFrameSource(const std::string& videoFile, double horizontalFieldOfView = 60.0);

    bool isOpen() const { return stream_ != nullptr; }
    bool read(cv::Mat& image) override;
    CameraIntrinsics intrinsics() const override;

private:
    std::unique_ptr<VideoStream> stream_;
    double fieldOfView_;
    cv::Size size_;
};

}  // namespace tracking
