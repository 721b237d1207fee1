#pragma once

#include <memory>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "tracking/camera/VideoStream.h"

namespace tracking {

// What the codec module (libmuddle_media.so) offers: picture files and video through OpenCV's
// codecs, whose libraries (and the hundreds of libraries they load in turn) only a run that reads
// or writes a picture file or opens a camera or video needs.
struct MediaCodecTable {
    cv::Mat (*read)(const std::string& file, int imreadFlags);
    bool (*write)(const std::string& file, const cv::Mat& image, const std::vector<int>& params);
    std::unique_ptr<VideoStream> (*openCamera)(int index, cv::Size wanted);
    std::unique_ptr<VideoStream> (*openVideo)(const std::string& file);
};

}  // namespace tracking

// The module's one entry point.
extern "C" const tracking::MediaCodecTable* muddle_media_codecs();
