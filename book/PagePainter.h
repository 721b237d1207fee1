#pragma once

#include <opencv2/core.hpp>

#include "book/BookPage.h"

namespace book {

// The size every page picture is drawn at (a 5 : 7 page).
inline const cv::Size kPictureSize{1000, 1400};

// Draws a page picture: a framed illustration of what the page holds, its title, a line of the
// story and the page number. The same page always gives the same pixels; the layout, colours,
// frame pattern and background texture are drawn from a generator seeded by the target name, so
// every page differs from every other in many small corners.
cv::Mat paintPage(const BookPage& page, cv::Size size = kPictureSize);

}  // namespace book
