/*
 * Sorts the camera tracker's switches out of the argument list in one pass, starting from the
 * default feature locations.
 */
#include "tracking/camera/CameraOptions.h"

#include <charconv>

#include "tracking/camera/BookTargets.h"

namespace tracking {

std::optional<CameraOptions> CameraOptions::take(std::vector<std::string>& args, std::string& error) {
    CameraOptions options;
    options.cacheDir = defaultFeatureCacheDir();
    options.shippedFeatures = shippedFeatureFile();
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--extended-tracking") {
            options.extendedTracking = true;
            continue;
        }
        if (a != "--camera" && a != "--video") {
            rest.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (a == "--camera") {
            int index = -1;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), index);
            // The whole word must be a number: "2x" parses as 2 but stops before the x, and "-1"
            // parses fully but is negative, so both are refused.
            if (ec != std::errc() || end != value.data() + value.size() || index < 0) {
                error = "--camera needs a camera number, not \"" + value + "\"";
                return std::nullopt;
            }
            options.kind = Kind::Camera;
            options.cameraIndex = index;
        } else {
            // The later switch wins: after --camera 2 --video clip the kind is Video, though
            // cameraIndex still holds 2.
            options.kind = Kind::Video;
            options.videoPath = value;
        }
    }
    // Reached only without an error, so a failed call leaves the caller's list as it was.
    args = std::move(rest);
    return options;
}

}  // namespace tracking
