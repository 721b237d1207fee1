/*
 * Plays a folder's pictures as camera frames, either one a read or by the clock. Both ways go
 * through decode, which takes the picture the background thread has prepared if it is the right
 * one, reads it on the spot otherwise, and then starts the thread on the following file. A file
 * that fails is erased from files_, so indices into the list hold only until the next failed
 * decode.
 */
#include "tracking/camera/ImageFolderSource.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include <iostream>
#include <string>

#include "tracking/camera/ImageFile.h"
#include "tracking/camera/PageDetector.h"

namespace tracking {

ImageFolderSource::ImageFolderSource(const std::filesystem::path& folder, double fov,
                                     double secondsPerPicture, bool loop)
    : fieldOfView_(fov), secondsPerPicture_(secondsPerPicture), loop_(loop) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp") files_.push_back(entry.path());
    }
    std::sort(files_.begin(), files_.end());
}

bool ImageFolderSource::read(cv::Mat& image) {
    return secondsPerPicture_ > 0 ? readTimed(image) : readNext(image);
}

// Static, so the thread running it touches none of the source's members.
ImageFolderSource::Decoded ImageFolderSource::readFile(const std::filesystem::path& file) {
    Decoded d;
    // A picture is brought to the size the tracker works at as it is read: a phone's photo at its
    // full size would cost tens of megabytes and milliseconds a frame for nothing.
    d.picture = ImageFile::read(file, false, d.problem, PageDetector::kMaxSearchSide);
    return d;
}

void ImageFolderSource::prefetchAfter(std::size_t index) {
    std::size_t next = index + 1;
    if (next >= files_.size()) {
        if (!loop_ || files_.empty()) return;
        next = 0;
    }
    prefetchedFile_ = files_[next];
    // async copies the path, so prefetchedFile_ may change later. Replacing a future whose result
    // was not fetched waits for its thread to end.
    prefetched_ = std::async(std::launch::async, readFile, prefetchedFile_);
}

bool ImageFolderSource::decode(std::size_t index, cv::Mat& picture) {
    Decoded d;
    // Compared by path, since erasing a file shifts the indices. get waits if the thread is still
    // reading, and leaves the future invalid so that its result is used once.
    if (prefetched_.valid() && prefetchedFile_ == files_[index])
        d = prefetched_.get();
    else
        d = readFile(files_[index]);
    if (!d.picture.empty()) {
        picture = std::move(d.picture);
        size_ = picture.size();
        prefetchAfter(index);
        return true;
    }
    std::cerr << "muddle: skipping " << files_[index].string() << ": " << d.problem << "\n";
    files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(index));
    return false;
}

bool ImageFolderSource::readNext(cv::Mat& image) {
    // After a failure next_ already points at the following file, so it advances only on success.
    while (next_ < files_.size())
        if (decode(next_, image)) {
            ++next_;
            return true;
        }
    return false;
}

bool ImageFolderSource::readTimed(cv::Mat& image) {
    if (!start_) start_ = clock_;
    // With 2 seconds a picture, a start at 10 and the clock at 15, elapsed is 2: the third
    // picture, or the first again in a looping folder of two. A clock set back before the start
    // counts as 0.
    const auto elapsed = static_cast<std::size_t>(std::max(0.0, (clock_ - *start_) / secondsPerPicture_));
    while (!files_.empty()) {
        if (!loop_ && elapsed >= files_.size()) return false;
        const std::size_t index = elapsed % files_.size();
        // While the same picture is due, picture_ is used again without decoding.
        if (shown_ == index || decode(index, picture_)) {
            shown_ = index;
            picture_.copyTo(image);  // the tracker may keep what it is given
            return true;
        }
        shown_.reset();  // the list moved up under the dropped file
    }
    return false;
}

CameraIntrinsics ImageFolderSource::intrinsics() const { return CameraIntrinsics::fromFieldOfView(size_, fieldOfView_); }

}  // namespace tracking
