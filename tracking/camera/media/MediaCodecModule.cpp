// The codec module: OpenCV's picture and video codecs behind MediaCodecTable, loaded by
// MediaCodecs only when a run needs them.

#include <cstdlib>

#include <opencv2/core/utils/logger.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

#include "tracking/camera/MediaCodecTable.h"

namespace {

// Owns its capture and is handed out as the VideoStream for cameras and files alike, so closing
// either is a matter of destroying the stream.
class CaptureStream : public tracking::VideoStream {
public:
    explicit CaptureStream(cv::VideoCapture capture) : capture_(std::move(capture)) {}

    // False stands for a closed capture, the end of a video, an empty frame and an OpenCV
    // exception alike, so a caller can't tell the end from an error.
    bool read(cv::Mat& image) override {
        try {
            return capture_.isOpened() && capture_.read(image) && !image.empty();
        } catch (const cv::Exception&) {
            return false;
        }
    }
    cv::Size frameSize() const override {
        return {static_cast<int>(capture_.get(cv::CAP_PROP_FRAME_WIDTH)),
                static_cast<int>(capture_.get(cv::CAP_PROP_FRAME_HEIGHT))};
    }

private:
    cv::VideoCapture capture_;
};

// imread gives an empty picture for a file it can't decode, and an exception gives the same, so
// one empty() test covers both.
cv::Mat readPicture(const std::string& file, int flags) {
    try {
        return cv::imread(file, flags);
    } catch (const cv::Exception&) {
        return {};
    }
}

bool writePicture(const std::string& file, const cv::Mat& image, const std::vector<int>& params) {
    try {
        return cv::imwrite(file, image, params);
    } catch (const cv::Exception&) {
        return false;
    }
}

// The wanted size is only a request: the results of set() are ignored and the camera may keep
// another size, which frameSize() then reports. Opening comes first because the properties are set
// on an opened device.
std::unique_ptr<tracking::VideoStream> openCamera(int index, cv::Size wanted) {
    cv::VideoCapture capture;
    try {
        if (!capture.open(index)) return nullptr;
        capture.set(cv::CAP_PROP_FRAME_WIDTH, wanted.width);
        capture.set(cv::CAP_PROP_FRAME_HEIGHT, wanted.height);
    } catch (const cv::Exception&) {
        return nullptr;
    }
    return std::make_unique<CaptureStream>(std::move(capture));
}

std::unique_ptr<tracking::VideoStream> openVideo(const std::string& file) {
    cv::VideoCapture capture;
    try {
        if (!capture.open(file)) return nullptr;
    } catch (const cv::Exception&) {
        return nullptr;
    }
    return std::make_unique<CaptureStream>(std::move(capture));
}

// The entries are matched by position, so their order must follow the fields of MediaCodecTable.
constexpr tracking::MediaCodecTable kTable{readPicture, writePicture, openCamera, openVideo};

}  // namespace

extern "C" __attribute__((visibility("default"))) const tracking::MediaCodecTable* muddle_media_codecs() {
    // The codecs' own warnings (a backend that cannot open a file, GStreamer's pipeline) are no
    // words for the person at the terminal: the app says in one line of its own what failed.
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
    setenv("OPENCV_FFMPEG_LOGLEVEL", "-8", 0);  // FFmpeg's AV_LOG_QUIET, unless the user asks for more
    return &kTable;
}
