#pragma once

#include <filesystem>
#include <string>

#include <opencv2/core.hpp>

namespace book {

// Page pictures written as PNG files by libpng itself, so that writing the book's pages needs
// none of the picture and video codecs (and the libraries they load).
class PagePng {
public:
    // A BGR or grey picture of 8 bits a channel; false with `problem` set when it cannot be written.
    static bool write(const std::filesystem::path& file, const cv::Mat& picture, std::string& problem);
};

}  // namespace book
