#include "tracking/camera/ImageFolderSource.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include <opencv2/imgcodecs.hpp>

namespace tracking {

ImageFolderSource::ImageFolderSource(const std::filesystem::path& folder, double fov) : fieldOfView_(fov) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp") files_.push_back(entry.path());
    }
    std::sort(files_.begin(), files_.end());
}

bool ImageFolderSource::read(cv::Mat& image) {
    while (next_ < files_.size()) {
        image = cv::imread(files_[next_++].string(), cv::IMREAD_COLOR);
        if (!image.empty()) {
            size_ = image.size();
            return true;
        }
    }
    return false;
}

CameraIntrinsics ImageFolderSource::intrinsics() const { return CameraIntrinsics::fromFieldOfView(size_, fieldOfView_); }

}  // namespace tracking
