#pragma once

#include <filesystem>
#include <vector>

#include "tracking/camera/FrameSource.h"

namespace tracking {

// The images of a folder (PNG, JPEG, BMP), in file-name order, one per frame.
class ImageFolderSource : public FrameSource {
public:
    explicit ImageFolderSource(const std::filesystem::path& folder, double horizontalFieldOfView = 60.0);

    std::size_t size() const { return files_.size(); }
    bool read(cv::Mat& image) override;
    CameraIntrinsics intrinsics() const override;

private:
    std::vector<std::filesystem::path> files_;
    std::size_t next_ = 0;
    double fieldOfView_;
    cv::Size size_{640, 480};
};

}  // namespace tracking
