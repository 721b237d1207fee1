/*
 * Finds known pictures in image files and prints where their corners lie. parse() sorts the words
 * into a target folder and images; runTrackCommand() then gets a target database, either the
 * book's or one built from the folder, and runs one PageDetector over the images in order. Trouble
 * with the targets as a whole ends the command, while a single unreadable picture or image is
 * reported, sets status 1 and lets the rest go on.
 */
#include "tools/TrackCommand.h"

#include <iomanip>
#include <stdexcept>

#include "tools/CommandLine.h"
#include "tracking/camera/BookTargets.h"
#include "tracking/camera/FolderTargets.h"
#include "tracking/camera/ImageFile.h"
#include "tracking/camera/PageDetector.h"
#include "tracking/camera/PageGeometry.h"

namespace {

constexpr const char* kUsage =
    "usage: muddle track [--targets DIR] IMAGE...\n"
    "For each image one line: the image, the page it shows and the page's four corners in the image\n"
    "in pixels (top-left, top-right, bottom-right, bottom-left, x then y), or the image and \"none\".\n"
    "  --targets DIR   recognise the pictures in DIR (PNG, JPEG, BMP; named by their file names)\n"
    "                  instead of the book's pages\n"
    "Exit status 1 when an image or a target picture cannot be read, 2 for wrong arguments.\n";

// An empty `targets` stands for the book's own pages, so parse() refuses an empty folder name
// instead of quietly falling back to the book.
struct TrackArguments {
    std::filesystem::path targets;
    std::vector<std::string> images;
};

// Nothing (and the reason on err) when the words make no sense.
std::optional<TrackArguments> parse(const std::vector<std::string>& args, std::ostream& err) {
    TrackArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--targets") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                err << "track: --targets needs a folder\n";
                return std::nullopt;
            }
            parsed.targets = args[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            err << "track: unknown option " << a << "\n";
            return std::nullopt;
        } else {
            parsed.images.push_back(a);
        }
    }
    // No message of its own here: the caller prints the usage text for every failed parse.
    if (parsed.images.empty()) return std::nullopt;
    return parsed;
}

}  // namespace

int runTrackCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const std::filesystem::path& cacheDir) {
    if (CommandLine::asksForHelp(args)) {
        out << kUsage;
        return 0;
    }
    const std::optional<TrackArguments> parsed = parse(args, err);
    if (!parsed) {
        err << kUsage;
        return 2;
    }
    const std::filesystem::path cache = cacheDir.empty() ? tracking::defaultFeatureCacheDir() : cacheDir;
    int status = 0;
    std::shared_ptr<const tracking::TargetDatabase> database;
    if (parsed->targets.empty()) {
        database = tracking::bookTargetDatabase(cache, tracking::shippedFeatureFile());
    } else {
        std::error_code ec;
        // With an error code this check does not throw; a path that is missing or cannot be
        // examined counts as no folder.
        if (!std::filesystem::is_directory(parsed->targets, ec)) {
            err << "track: " << parsed->targets.string() << " is no folder\n";
            return 1;
        }
        std::vector<std::string> skipped;
        const std::vector<tracking::TargetRecipe> recipes = tracking::FolderTargets::read(parsed->targets, skipped);
        for (const std::string& s : skipped) err << "track: skipping the target " << s << "\n";
        // Skipped pictures do not stop the run. The others are still searched for, but the exit
        // status stays 1 even if each image is read.
        if (!skipped.empty()) status = 1;
        if (recipes.empty()) {
            err << "track: no pictures to recognise in " << parsed->targets.string() << "\n";
            return 1;
        }
        // An empty cache path is passed on as it is, because appending to it would give the
        // relative folder "targets" in the working directory.
        try {
            // Kept apart from the book's, so that a picture named like a page never replaces it.
            database = tracking::TargetDatabase::build(recipes, cache.empty() ? cache : cache / "targets");
        } catch (const std::runtime_error& e) {
            err << "track: cannot read the target " << e.what() << "\n";
            return 1;
        }
    }
    tracking::PageDetector detector(database);
    for (const std::string& path : parsed->images) {
        std::string problem;
        const cv::Mat image = tracking::ImageFile::read(path, true, problem);
        if (image.empty()) {
            err << "track: cannot read " << path << ": " << problem << "\n";
            status = 1;
            continue;
        }
        auto found = detector.detect(image);
        // Refining needs a match to start from, and it comes before the corners are projected from
        // that match below.
        if (found) detector.refine(image, *found);
        out << path;
        if (!found) {
            out << " none\n";
            continue;
        }
        const auto& target = database->target(found->target);
        // The name comes from the same database the detector was given, so found->target fits it.
        // Corners print with one decimal, 103.46 as 103.5; fixed notation stays set on the stream
        // until it is reset after the last corner.
        out << " " << target.name << std::fixed << std::setprecision(1);
        for (const cv::Point2f& c : tracking::projectCorners(found->pictureToImage, target.pictureSize))
            out << " " << c.x << " " << c.y;
        out << std::defaultfloat << "\n";
    }
    return status;
}
