#include "tracking/camera/web/BrowserCameraStream.h"

#include <emscripten.h>

#include <opencv2/imgproc.hpp>

namespace tracking {

bool BrowserCameraStream::available() {
    return EM_ASM_INT({ return Module.camera && Module.camera.playing() ? 1 : 0; }) != 0;
}

cv::Size BrowserCameraStream::frameSize() const {
    const int width = EM_ASM_INT({ return Module.camera ? Module.camera.width() : 0; });
    const int height = EM_ASM_INT({ return Module.camera ? Module.camera.height() : 0; });
    return {width, height};
}

bool BrowserCameraStream::read(cv::Mat& image) {
    const cv::Size size = frameSize();
    if (size.area() == 0) return false;  // the camera went away
    rgba_.resize(static_cast<std::size_t>(size.area()) * 4);
    const int copied = EM_ASM_INT({ return Module.camera.copyFrame($0, $1, $2); }, rgba_.data(), size.width,
                                  size.height);
    if (!copied) return false;
    const cv::Mat rgba(size, CV_8UC4, rgba_.data());
    cv::cvtColor(rgba, image, cv::COLOR_RGBA2BGR);
    return true;
}

}  // namespace tracking
