#pragma once

#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "book/BookPage.h"

namespace book {

// Where a page prints its line of the story: up to three centred lines in the panel under the
// picture, in OpenCV's complex Hershey font. The painter draws from this, and the read-aloud
// lights the printed words by it.
class StoryLineLayout {
public:
    static constexpr int kFont = cv::FONT_HERSHEY_COMPLEX;
    static constexpr int kThickness = 2;

    struct Line {
        std::string text;
        cv::Point origin;  // the text's bottom left, in picture pixels (y down)
        double scale = 1;
    };
    struct Word {
        std::string text;  // as printed, with its punctuation
        cv::Rect box;      // in picture pixels (y down) of the 1000 x 1400 picture
    };

    static std::vector<Line> lines(const BookPage& page);
    // Every printed word in reading order.
    static std::vector<Word> words(const BookPage& page);
};

}  // namespace book
