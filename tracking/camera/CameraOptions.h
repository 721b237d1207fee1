#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tracking {

// Where the camera tracker takes its images from, as given on the command line:
// `--camera N` (a camera by index), `--video PATH` (a video file or a folder of images), or
// neither (the virtual camera over the book's own pages).
struct CameraOptions {
    enum class Kind { Virtual, Camera, Video };
    Kind kind = Kind::Virtual;
    int cameraIndex = 0;
    std::filesystem::path videoPath;
    // A folder's pictures: each shown this many seconds (0: one per frame), and whether the
    // folder starts again after its last picture.
    double secondsPerPicture = 1;
    bool loop = false;
    std::uint64_t virtualSeed = 1;
    std::filesystem::path cacheDir;  // where target features are kept between runs; empty: none
    std::filesystem::path shippedFeatures;  // the features the build made; empty: none
    // Report a page that is briefly out of sight as extended tracked (4) before no pose (0);
    // `--extended-tracking`. Off by default: the page handlers react to a loss only from
    // tracked (3) to no pose (0), so with it on a page that leaves the camera would never count
    // as lost. Off, a page briefly out of sight stays tracked for those frames instead.
    bool extendedTracking = false;

    // Reads `--camera N`, `--video PATH` and `--extended-tracking` from the arguments and
    // removes them, leaving the rest for the caller. nullopt with `error` set for a missing or bad value.
    static std::optional<CameraOptions> take(std::vector<std::string>& args, std::string& error);
};

}  // namespace tracking
