#pragma once

#include <map>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "book/BookPage.h"

namespace book {

// The pictures of every page, each drawn once on first use and kept.
class PageLibrary {
public:
    // The picture of a page of bookPages(); throws std::out_of_range for an unknown target.
    const cv::Mat& picture(const std::string& target);
    const cv::Mat& picture(const BookPage& page);

private:
    std::map<std::string, cv::Mat> pictures_;
};

}  // namespace book
