/*
 * Turns the first of the book's pages into two square PNG icons. The words are checked first, then
 * the folder is made, and the page is painted once, with both sizes scaled from that one picture.
 * Exit status 2 means unusable arguments, 1 a folder or file that could not be written.
 */
#include "tools/IconsCommand.h"

#include <filesystem>
#include <system_error>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "book/BookPages.h"
#include "book/PagePainter.h"
#include "tools/CommandLine.h"
#include "tracking/camera/MediaCodecs.h"

namespace {

constexpr const char* kUsage =
    "usage: muddle icons --out DIR\n"
    "Writes the app's home-screen icons, DIR/icon-192.png and DIR/icon-512.png: the book's cover.\n";

// The cover, whole, centred on a square of its own paper colour (its top left pixel).
cv::Mat iconOf(const cv::Mat& cover, int size) {
    // The longer side fills the square: a cover of 1000 by 1500 at size 192 gets scale 0.128 and
    // becomes 128 by 192. Dividing as double keeps the fraction.
    const double scale = double(size) / std::max(cover.cols, cover.rows);
    cv::Mat scaled;
    cv::resize(cover, scaled, cv::Size(), scale, scale, cv::INTER_AREA);
    // Reading the pixel as Vec3b requires a cover with three 8-bit channels.
    cv::Mat icon(size, size, cover.type(), cover.at<cv::Vec3b>(0, 0));
    // In that example the cover starts at x = 32, leaving 32 columns of paper on each side.
    scaled.copyTo(icon(cv::Rect((size - scaled.cols) / 2, (size - scaled.rows) / 2, scaled.cols, scaled.rows)));
    return icon;
}

}  // namespace

int runIconsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CommandLine::asksForHelp(args)) {
        out << kUsage;
        return 0;
    }
    if (args.size() != 2 || args[0] != "--out") {
        err << kUsage;
        return 2;
    }
    const std::filesystem::path dir = args[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        err << "icons: cannot create " << dir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    const cv::Mat cover = book::paintPage(book::bookPages().front());
    for (const int size : {192, 512}) {
        const std::filesystem::path file = dir / ("icon-" + std::to_string(size) + ".png");
        std::string problem;
        if (!tracking::MediaCodecs::write(file.string(), iconOf(cover, size), {}, &problem)) {
            err << "icons: cannot write " << file.string() << (problem.empty() ? "" : ": " + problem) << "\n";
            return 1;
        }
    }
    out << "icons: wrote " << (dir / "icon-192.png").string() << " and " << (dir / "icon-512.png").string() << "\n";
    return 0;
}
