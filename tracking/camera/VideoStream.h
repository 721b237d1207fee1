#pragma once

#include <opencv2/core.hpp>

namespace tracking {

// A camera or a video file, opened by the codecs (MediaCodecs).
class VideoStream {
public:
    virtual ~VideoStream() = default;
    // The next image (BGR); false when there is none (the end of a recording, a camera gone).
    virtual bool read(cv::Mat& image) = 0;
    // The size of its images as the stream reports it; empty when it does not say.
    virtual cv::Size frameSize() const = 0;
};

}  // namespace tracking
