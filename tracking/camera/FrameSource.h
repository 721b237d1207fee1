#pragma once

#include <string>

#include <opencv2/core.hpp>

#include "tracking/camera/CameraIntrinsics.h"

namespace tracking {

// Where camera images come from: a real camera, a recording, or the virtual camera.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    // The next image (BGR); false when there is none (end of a recording, camera gone).
    virtual bool read(cv::Mat& image) = 0;
    // The camera's intrinsics for images of the size it delivers.
    virtual CameraIntrinsics intrinsics() const = 0;
    // The app's time (seconds) of the frame the next read is for; sources that show pictures for
    // a set time go by it, live ones need not.
    virtual void setClock(double /*seconds*/) {}
};

}  // namespace tracking
