#pragma once

#include <memory>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "tracking/camera/VideoStream.h"

namespace tracking {

// Picture files and video, through the codec module, which is loaded the first time one of these
// is used: a start that reads no picture file and opens no camera does without OpenCV's codec
// libraries, which take longer to load than the rest of the start-up and most of its memory.
// When the module cannot be loaded, each says so in `problem` and fails.
class MediaCodecs {
public:
    // cv::imread; empty when the file cannot be read.
    static cv::Mat read(const std::string& file, int imreadFlags, std::string* problem = nullptr);
    // cv::imwrite; false when the file could not be written.
    static bool write(const std::string& file, const cv::Mat& image, const std::vector<int>& params = {},
                      std::string* problem = nullptr);
    // A camera by index, asked for images of `wanted` size; nullptr when it cannot be opened.
    static std::unique_ptr<VideoStream> openCamera(int index, cv::Size wanted,
                                                   std::string* problem = nullptr);
    // A video file; nullptr when it cannot be opened.
    static std::unique_ptr<VideoStream> openVideo(const std::string& file, std::string* problem = nullptr);
};

}  // namespace tracking
