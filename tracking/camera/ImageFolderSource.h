#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <optional>
#include <vector>

#include "tracking/camera/FrameSource.h"

namespace tracking {

// The images of a folder (PNG, JPEG, BMP), in file-name order, each brought down to the tracker's
// working size (a longer side of 640) as it is read. The next image is read on a thread of its own
// while the current one is shown, so a phone's photo of many megapixels costs a frame no more than
// a camera image; which image each read gives does not depend on that thread's timing. With `secondsPerPicture` 0 each
// read gives the next image; otherwise each image stays for that many seconds of the clock,
// counted from the first read, and after the last one the folder ends, or starts again when it
// loops. The intrinsics are those of the image last read, at its own size.
class ImageFolderSource : public FrameSource {
public:
    explicit ImageFolderSource(const std::filesystem::path& folder, double horizontalFieldOfView = 60.0,
                               double secondsPerPicture = 0, bool loop = false);

    std::size_t size() const { return files_.size(); }
    bool read(cv::Mat& image) override;
    CameraIntrinsics intrinsics() const override;
    void setClock(double seconds) override { clock_ = seconds; }

private:
    bool readNext(cv::Mat& image);
    bool readTimed(cv::Mat& image);
    struct Decoded {
        cv::Mat picture;
        std::string problem;
    };
    static Decoded readFile(const std::filesystem::path& file);
    // Decodes the file at `index` into `picture`; an unreadable file is dropped from the list.
    bool decode(std::size_t index, cv::Mat& picture);
    // Starts reading the file that comes after `index`, if any does.
    void prefetchAfter(std::size_t index);

    std::vector<std::filesystem::path> files_;
    std::size_t next_ = 0;
    double fieldOfView_;
    double secondsPerPicture_;
    bool loop_;
    double clock_ = 0;
    std::optional<double> start_;
    std::optional<std::size_t> shown_;
    cv::Mat picture_;
    cv::Size size_{640, 480};
    std::filesystem::path prefetchedFile_;
    std::future<Decoded> prefetched_;
};

}  // namespace tracking
