#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <opencv2/core.hpp>

namespace tracking {

// Camera pictures read from files (`muddle track`, a `--video` folder), within a set number of
// pixels: a huge picture would take gigabytes to decode. A JPEG above it is read reduced (its
// decoder scales by 1/2, 1/4 or 1/8 as it reads); any other picture above it is refused.
class ImageFile {
public:
    static constexpr std::int64_t kMaxPixels = 24'000'000;

    // The picture in colour (BGR) or grey; empty with `problem` set when it cannot be read or is
    // too large. With `longestSide`, a larger picture is brought down to it (its longer side) as
    // it is read: a JPEG is decoded reduced by as much as keeps it at least that size, and then
    // shrunk by area averaging, so that its full size is never held.
    static cv::Mat read(const std::filesystem::path& file, bool grey, std::string& problem, int longestSide = 0);
    // Width and height from a PNG, JPEG or BMP file's header, without decoding it.
    static std::optional<cv::Size> sizeOf(const std::filesystem::path& file);
};

}  // namespace tracking
