#include "book/PagePainter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "book/MotifPainter.h"
#include "book/StoryLineLayout.h"

namespace book {

namespace {

// Both sides are whole multiples of kBorder, 25 and 35 tiles, so the frame closes without gaps.
// They match kPictureSize, which spares the default call a resize.
constexpr int kWidth = 1000;
constexpr int kHeight = 1400;
constexpr int kBorder = 40;
const cv::Scalar kPaper(225, 245, 250);
const cv::Scalar kInk(30, 25, 20);

// Every draw from the generator is a statement of its own: which of a call's arguments is worked
// out first is the compiler's choice, and a page must come out the same from every build (the
// browser's too). The draws go in the order the desktop build has always made them, so a book
// printed before is still the book.
std::uint64_t seedFor(const std::string& name) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The upper bound is exclusive: 256 allows a full 255, while 255 stops at 254. The braced list
// makes its three draws from left to right, which fixes the order of the channels.
cv::Scalar randomColour(cv::RNG& rng, int low, int high) {
    return {static_cast<double>(rng.uniform(low, high)), static_cast<double>(rng.uniform(low, high)),
            static_cast<double>(rng.uniform(low, high))};
}

void drawSky(cv::Mat& img, cv::RNG& rng, cv::Rect area) {
    const cv::Scalar top = randomColour(rng, 150, 255);
    const cv::Scalar bottom = randomColour(rng, 170, 255);
    const int groundY = area.y + area.height * rng.uniform(60, 75) / 100;
    for (int y = area.y; y < groundY; ++y) {
        const double t = double(y - area.y) / std::max(1, groundY - area.y);
        img.row(y).colRange(area.x, area.x + area.width).setTo(top * (1 - t) + bottom * t);
    }
    const cv::Scalar ground = randomColour(rng, 60, 200);
    // A wavy horizon, so the ground line has corners of its own.
    std::vector<cv::Point> hill{{area.x, area.y + area.height}};
    // The scene's width of 880 is 22 steps of 40, so the last point falls exactly on the right
    // edge. The bottom corners on either side close the shape for the fill.
    for (int x = area.x; x <= area.x + area.width; x += 40) hill.push_back({x, groundY + rng.uniform(-30, 30)});
    hill.push_back({area.x + area.width, area.y + area.height});
    cv::fillPoly(img, std::vector<std::vector<cv::Point>>{hill}, ground, cv::LINE_AA);
    cv::polylines(img, std::vector<std::vector<cv::Point>>{hill}, false, kInk, 3, cv::LINE_AA);
}

// Small confetti all over the scene: the fine texture that gives the tracker something to hold
// on to everywhere, different on every page.
void drawConfetti(cv::Mat& img, cv::RNG& rng, cv::Rect area, int count) {
    for (int i = 0; i < count; ++i) {
        const int y = area.y + rng.uniform(0, area.height);
        const cv::Point c(area.x + rng.uniform(0, area.width), y);
        const int r = rng.uniform(5, 16);
        const cv::Scalar colour = randomColour(rng, 0, 256);
        switch (rng.uniform(0, 4)) {
            case 0: cv::circle(img, c, r, colour, cv::FILLED, cv::LINE_AA); break;
            case 1: cv::rectangle(img, c - cv::Point(r, r), c + cv::Point(r, r), colour, cv::FILLED); break;
            case 2: {
                std::vector<cv::Point> tri{c + cv::Point(0, -r), c + cv::Point(r, r), c + cv::Point(-r, r)};
                cv::fillPoly(img, std::vector<std::vector<cv::Point>>{tri}, colour, cv::LINE_AA);
                break;
            }
            default: {
                const cv::Point end = c + cv::Point(r, rng.uniform(-r, r));
                cv::line(img, c - cv::Point(r, rng.uniform(-r, r)), end, colour, 3, cv::LINE_AA);
            }
        }
    }
}

// The page frame: a row of tiles, each with its own colour and mark, so that the frame differs
// from page to page as well.
void drawFrame(cv::Mat& img, cv::RNG& rng) {
    std::vector<cv::Scalar> palette;
    for (int i = 0; i < 4; ++i) palette.push_back(randomColour(rng, 40, 250));
    auto tile = [&](cv::Point tl) {
        const cv::Rect r(tl, cv::Size(kBorder, kBorder));
        cv::rectangle(img, r, palette[rng.uniform(0, 4)], cv::FILLED);
        cv::rectangle(img, r, kInk, 2);
        const cv::Point c = tl + cv::Point(kBorder / 2, kBorder / 2);
        const cv::Scalar mark = palette[rng.uniform(0, 4)] * 0.5;
        switch (rng.uniform(0, 3)) {
            case 0: cv::circle(img, c, kBorder / 4, mark, cv::FILLED, cv::LINE_AA); break;
            case 1: cv::line(img, tl + cv::Point(8, 8), tl + cv::Point(kBorder - 8, kBorder - 8), mark, 4, cv::LINE_AA); break;
            default: {
                std::vector<cv::Point> tri{c + cv::Point(0, -12), c + cv::Point(12, 10), c + cv::Point(-12, 10)};
                cv::fillPoly(img, std::vector<std::vector<cv::Point>>{tri}, mark, cv::LINE_AA);
            }
        }
    };
    for (int x = 0; x < kWidth; x += kBorder) {
        tile({x, 0});
        tile({x, kHeight - kBorder});
    }
    // Starts and stops one tile in, because the rows above have already painted the corners.
    for (int y = kBorder; y < kHeight - kBorder; y += kBorder) {
        tile({0, y});
        tile({kWidth - kBorder, y});
    }
}

// Centres on the whole canvas width. Text that is too wide is shrunk, never cut: 1640 pixels
// against a limit of 820 halves the scale. It is then measured again, because putText needs the
// left end of the baseline, worked out from the final size.
void drawCentredText(cv::Mat& img, const std::string& text, int centreY, int maxWidth, int font, double scale, int thickness) {
    int baseline = 0;
    cv::Size size = cv::getTextSize(text, font, scale, thickness, &baseline);
    if (size.width > maxWidth) {
        scale *= double(maxWidth) / size.width;
        size = cv::getTextSize(text, font, scale, thickness, &baseline);
    }
    cv::putText(img, text, {(kWidth - size.width) / 2, centreY + size.height / 2}, font, scale, kInk, thickness, cv::LINE_AA);
}

void drawPanel(cv::Mat& img, cv::Rect r, cv::Scalar fill) {
    cv::rectangle(img, r, fill, cv::FILLED);
    cv::rectangle(img, r, kInk, 3);
}

void drawScene(cv::Mat& img, const BookPage& page, cv::RNG& rng, cv::Rect area) {
    // Slots on a 3 x 3 grid; the page's main motif gets the large middle place.
    std::vector<cv::Point2d> slots;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!(r == 1 && c == 1))
                slots.push_back({area.x + area.width * (c + 0.5) / 3, area.y + area.height * (r + 0.5) / 3});
    for (std::size_t i = slots.size() - 1; i > 0; --i) std::swap(slots[i], slots[rng.uniform(0, static_cast<int>(i) + 1)]);
    for (std::size_t i = 1; i < page.motifs.size(); ++i) {
        const int jitterY = rng.uniform(-40, 40);
        const cv::Point2d jitter(rng.uniform(-40, 40), jitterY);
        paintMotif(img, page.motifs[i], slots[(i - 1) % slots.size()] + jitter, rng.uniform(220, 280), rng);
    }
    // Little extras in the remaining slots: the book's stars, flowers and balloons.
    const Motif extras[] = {Motif::Star, Motif::Flower, Motif::Balloon, Motif::Cloud};
    for (std::size_t i = page.motifs.size() - 1; i < slots.size(); ++i) {
        const int size = rng.uniform(120, 170);
        paintMotif(img, extras[rng.uniform(0, 4)], slots[i], size, rng);
    }
    if (!page.motifs.empty()) {
        const double centreY = area.y + area.height / 2.0 + rng.uniform(-30, 30);
        const cv::Point2d centre(area.x + area.width / 2.0 + rng.uniform(-30, 30), centreY);
        paintMotif(img, page.motifs.front(), centre, rng.uniform(400, 460), rng);
    }
}

}  // namespace

cv::Mat paintPage(const BookPage& page, cv::Size size) {
    cv::RNG rng(seedFor(page.target));
    // Filled by setTo: the constructor that takes a colour fills a few bytes at a time.
    cv::Mat img(kHeight, kWidth, CV_8UC3);
    img.setTo(kPaper);
    drawFrame(img, rng);

    const cv::Rect scene(60, 190, kWidth - 120, 950);
    drawSky(img, rng, scene);
    drawConfetti(img, rng, scene, 450);
    drawScene(img, page, rng, scene);
    cv::rectangle(img, scene, kInk, 4);

    drawPanel(img, {60, 60, kWidth - 120, 110}, randomColour(rng, 200, 256));
    drawCentredText(img, page.title, 115, kWidth - 180, cv::FONT_HERSHEY_TRIPLEX, 2.0, 3);

    drawPanel(img, {60, 1160, kWidth - 120, 130}, kPaper);
    for (const StoryLineLayout::Line& line : StoryLineLayout::lines(page))
        cv::putText(img, line.text, line.origin, StoryLineLayout::kFont, line.scale, kInk, StoryLineLayout::kThickness,
                    cv::LINE_AA);

    // The page number on a pill as wide as the label ("5", "cover").
    const std::string label = page.pageLabel.empty() ? "*" : page.pageLabel;
    int baseline = 0;
    const int labelWidth = cv::getTextSize(label, cv::FONT_HERSHEY_DUPLEX, 1.1, 2, &baseline).width;
    const int half = std::max(0, labelWidth / 2 - 14);
    const cv::Scalar pill = randomColour(rng, 150, 256);
    for (const cv::Scalar& colour : {pill, kInk}) {
        const int thickness = colour == pill ? cv::FILLED : 3;
        cv::ellipse(img, {kWidth / 2 - half, 1328}, {34, 34}, 0, 90, 270, colour, thickness, cv::LINE_AA);
        cv::ellipse(img, {kWidth / 2 + half, 1328}, {34, 34}, 0, -90, 90, colour, thickness, cv::LINE_AA);
        if (colour == pill) cv::rectangle(img, {kWidth / 2 - half, 1294}, {kWidth / 2 + half, 1362}, pill, cv::FILLED);
        else {
            cv::line(img, {kWidth / 2 - half, 1294}, {kWidth / 2 + half, 1294}, kInk, 3, cv::LINE_AA);
            cv::line(img, {kWidth / 2 - half, 1362}, {kWidth / 2 + half, 1362}, kInk, 3, cv::LINE_AA);
        }
    }
    drawCentredText(img, label, 1328, labelWidth, cv::FONT_HERSHEY_DUPLEX, 1.1, 2);

    if (size != img.size()) {
        cv::Mat resized;
        cv::resize(img, resized, size, 0, 0, size.width < img.cols ? cv::INTER_AREA : cv::INTER_CUBIC);
        return resized;
    }
    return img;
}

}  // namespace book
