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
    if (size.area() == 0 || !available()) return false;  // the camera went away
    const std::size_t capacity = static_cast<std::size_t>(size.area()) * 4;
    if (buffer_.size() != capacity) buffer_.assign(capacity, 0);
    // The layouts web/app.js hands over; Same: the picture the app converted last.
    enum Layout { Same = -1, None = 0, Rgba = 1, Bgra = 2, I420 = 3, Nv12 = 4 };
    const int layout = EM_ASM_INT({ return Module.camera.copyFrame($0, $1, $2, $3, $4); }, buffer_.data(),
                                  static_cast<int>(capacity), size.width, size.height, pictureNumber_);
    if (layout == Same && latest_.size() == size) {
        latest_.copyTo(image);
        return true;
    }
    switch (layout) {
        case Rgba: cv::cvtColor(cv::Mat(size, CV_8UC4, buffer_.data()), image, cv::COLOR_RGBA2BGR); break;
        case Bgra: cv::cvtColor(cv::Mat(size, CV_8UC4, buffer_.data()), image, cv::COLOR_BGRA2BGR); break;
        case I420:
            cv::cvtColor(cv::Mat(size.height * 3 / 2, size.width, CV_8UC1, buffer_.data()), image, cv::COLOR_YUV2BGR_I420);
            break;
        case Nv12:
            cv::cvtColor(cv::Mat(size.height * 3 / 2, size.width, CV_8UC1, buffer_.data()), image, cv::COLOR_YUV2BGR_NV12);
            break;
        default:
            // Until the page has its first picture copied out (or the previous one) the camera shows black.
            if (image.size() != size || image.type() != CV_8UC3) image = cv::Mat::zeros(size, CV_8UC3);
            return true;
    }
    // Kept for the frames that come before the camera's next picture.
    pictureNumber_ = EM_ASM_INT({ return Module.camera.pictureNumber(); });
    image.copyTo(latest_);
    return true;
}

}  // namespace tracking
