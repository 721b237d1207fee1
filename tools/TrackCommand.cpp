#include "tools/TrackCommand.h"

#include <iomanip>

#include <opencv2/imgcodecs.hpp>

#include "tracking/camera/BookTargets.h"
#include "tracking/camera/PageDetector.h"
#include "tracking/camera/PageGeometry.h"

int runTrackCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const std::filesystem::path& cacheDir) {
    if (args.empty()) {
        err << "usage: muddle track IMAGE...\n";
        return 2;
    }
    const auto database =
        tracking::bookTargetDatabase(cacheDir.empty() ? tracking::defaultFeatureCacheDir() : cacheDir);
    tracking::PageDetector detector(database);
    int status = 0;
    for (const std::string& path : args) {
        cv::Mat image;
        try {
            image = cv::imread(path, cv::IMREAD_GRAYSCALE);
        } catch (const cv::Exception&) {
            image.release();
        }
        if (image.empty()) {
            err << "track: cannot read " << path << "\n";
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
