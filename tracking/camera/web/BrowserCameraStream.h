#pragma once

#include <vector>

#include "tracking/camera/VideoStream.h"

namespace tracking {

// The browser's camera: the page opened it with getUserMedia (the rear camera, 640 × 480 or the
// nearest it has; web/app.js) before the app started, and shows it in a video element. Each read
// takes the latest picture the page copied out of the camera (the one before while a copy is on
// its way; black before the first); a picture already converted is not converted again.
class BrowserCameraStream : public VideoStream {
public:
    // True when the page has a camera playing.
    static bool available();

    bool read(cv::Mat& image) override;
    cv::Size frameSize() const override;

private:
    std::vector<unsigned char> buffer_;
    cv::Mat latest_;         // the latest picture converted
    int pictureNumber_ = 0;  // its number on the page
};

}  // namespace tracking
