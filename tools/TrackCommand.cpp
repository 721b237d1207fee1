#include "tools/TrackCommand.h"

#include <iomanip>


#include "tools/CommandLine.h"
#include "tracking/camera/BookTargets.h"
#include "tracking/camera/ImageFile.h"
#include "tracking/camera/PageDetector.h"
#include "tracking/camera/PageGeometry.h"

namespace {

constexpr const char* kUsage =
    "usage: muddle track IMAGE...\n"
    "For each image one line: the image, the page it shows and the page's four corners in the image\n"
    "in pixels (top-left, top-right, bottom-right, bottom-left, x then y), or the image and \"none\".\n"
    "Exit status 1 when an image cannot be read.\n";

}  // namespace

int runTrackCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const std::filesystem::path& cacheDir) {
    if (CommandLine::asksForHelp(args)) {
        out << kUsage;
        return 0;
    }
    if (args.empty()) {
        err << kUsage;
        return 2;
    }
    const auto database =
        tracking::bookTargetDatabase(cacheDir.empty() ? tracking::defaultFeatureCacheDir() : cacheDir,
                                     tracking::shippedFeatureFile());
    tracking::PageDetector detector(database);
    int status = 0;
    for (const std::string& path : args) {
        std::string problem;
        const cv::Mat image = tracking::ImageFile::read(path, true, problem);
        if (image.empty()) {
            err << "track: cannot read " << path << ": " << problem << "\n";
            status = 1;
            continue;
        }
        auto found = detector.detect(image);
        if (found) detector.refine(image, *found);
        out << path;
        if (!found) {
            out << " none\n";
            continue;
        }
        const auto& target = database->target(found->target);
        out << " " << target.name << std::fixed << std::setprecision(1);
        for (const cv::Point2f& c : tracking::projectCorners(found->pictureToImage, target.pictureSize))
            out << " " << c.x << " " << c.y;
        out << std::defaultfloat << "\n";
    }
    return status;
}
