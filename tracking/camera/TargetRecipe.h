#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <opencv2/core.hpp>

namespace tracking {

// A page target known by its name and by a key of its picture, whose picture is drawn only when
// something needs its pixels: with its description cached, a start-up never paints it.
struct TargetRecipe {
    std::string name;
    std::uint64_t pictureKey = 0;  // differs whenever the picture would
    std::function<cv::Mat()> draw;
};

}  // namespace tracking
