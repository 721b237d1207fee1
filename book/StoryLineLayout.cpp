/*
 * Breaks a page's story line into short rows, centres them in the panel and shrinks a row that is
 * too wide. The word boxes are worked out from those same finished rows, with the same font,
 * thickness and scale, so they match what is drawn from the rows. Nothing is stored between calls.
 */
#include "book/StoryLineLayout.h"

#include <algorithm>
#include <sstream>

#include <opencv2/imgproc.hpp>

namespace book {
namespace {

constexpr int kWidth = 1000;
constexpr int kPanelTop = 1160;
constexpr int kPanelHeight = 130;
constexpr int kMaxWidth = kWidth - 160;
constexpr double kScale = 1.3;
constexpr std::size_t kLineLength = 34;
constexpr std::size_t kMostLines = 3;

std::vector<std::string> wrap(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        // The 1 is the joining space. An empty line takes any word, so a word longer than the
        // width stays whole on its own line and is left to the scaling.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

std::vector<StoryLineLayout::Line> StoryLineLayout::lines(const BookPage& page) {
    const std::vector<std::string> wrapped = wrap(page.storyLine, kLineLength);
    const int count = static_cast<int>(std::min(wrapped.size(), kMostLines));
    std::vector<Line> out;
    for (int i = 0; i < count; ++i) {
        // Each row sits in the middle of its equal share of the panel: two rows get 1160 + 130 / 4
        // = 1192 and 1160 + 390 / 4 = 1257. With no rows the loop body, and so the division, is
        // not reached.
        const int centreY = kPanelTop + kPanelHeight * (2 * i + 1) / (2 * count);
        double scale = kScale;
        int baseline = 0;
        cv::Size size = cv::getTextSize(wrapped[static_cast<std::size_t>(i)], kFont, scale, kThickness, &baseline);
        if (size.width > kMaxWidth) {
            scale *= double(kMaxWidth) / size.width;
            size = cv::getTextSize(wrapped[static_cast<std::size_t>(i)], kFont, scale, kThickness, &baseline);
        }
        out.push_back({wrapped[static_cast<std::size_t>(i)], {(kWidth - size.width) / 2, centreY + size.height / 2}, scale});
    }
    return out;
}

std::vector<StoryLineLayout::Word> StoryLineLayout::words(const BookPage& page) {
    std::vector<Word> out;
    for (const Line& line : lines(page)) {
        std::istringstream words(line.text);
        std::string word, before;
        int baseline = 0;
        const int height = cv::getTextSize("Hg", kFont, line.scale, kThickness, &baseline).height;
        while (words >> word) {
            // Measured from the line's start with the space included, so that rounding does not
            // build up from word to word.
            const int x = before.empty() ? 0 : cv::getTextSize(before + " ", kFont, line.scale, kThickness, &baseline).width;
            const int width = cv::getTextSize(word, kFont, line.scale, kThickness, &baseline).width;
            out.push_back({word, {line.origin.x + x, line.origin.y - height, width, height + baseline}});
            before += (before.empty() ? "" : " ") + word;
        }
    }
    return out;
}

}  // namespace book
