#pragma once

#include <opencv2/core.hpp>

#include "book/BookPage.h"

namespace book {

// Draws one motif in the book's style (bright fills, black ink outlines) centred at `centre`,
// roughly `size` pixels tall. `rng` varies colours and details from page to page.
void paintMotif(cv::Mat& canvas, Motif motif, cv::Point2d centre, double size, cv::RNG& rng);

}  // namespace book
