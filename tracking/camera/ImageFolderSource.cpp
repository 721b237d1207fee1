#include "tracking/camera/ImageFolderSource.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include <iostream>
#include <string>

#include "tracking/camera/ImageFile.h"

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
        const std::filesystem::path& file = files_[next_++];
        std::string problem;
        image = ImageFile::read(file, false, problem);
        if (image.empty()) std::cerr << "muddle: skipping " << file.string() << ": " << problem << "\n";
        if (!image.empty()) {
            size_ = image.size();
            return true;
        }
    }
    return false;
}

CameraIntrinsics ImageFolderSource::intrinsics() const { return CameraIntrinsics::fromFieldOfView(size_, fieldOfView_); }

}  // namespace tracking
