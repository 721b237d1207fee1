/*
 * Records the virtual camera over one book page into an uncompressed YUV4MPEG2 file. The options
 * are checked and the page looked up before the file is opened, so a mistyped command leaves an
 * existing file alone. Then one header is written, followed by a marker and the raw planes for
 * each frame. Usage errors return 2 and file errors 1.
 */
#include "tools/CameraVideoCommand.h"

#include <algorithm>
#include <fstream>
#include <exception>

#include <opencv2/imgproc.hpp>

#include "tools/CommandLine.h"
#include "tools/ScenarioNumber.h"
#include "tracking/camera/BookTargets.h"
#include "tracking/camera/VirtualCamera.h"

namespace {

constexpr const char* kUsage =
    "usage: muddle camera-video --page TARGET --out FILE.y4m [--seconds S] [--look-away S]\n"
    "Writes S seconds (default 4) of the virtual camera over the page TARGET as a YUV4MPEG2 video\n"
    "(640 x 480, 30 frames a second), such as a browser's fake camera plays. With --look-away the\n"
    "phone looks at the desk for that long after every two seconds over the page.\n";

}  // namespace

int runCameraVideoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CommandLine::asksForHelp(args)) {
        out << kUsage;
        return 0;
    }
    std::string page, file;
    double seconds = 4;
    double lookAway = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--page" && hasValue) {
            page = args[++i];
        } else if (args[i] == "--out" && hasValue) {
            file = args[++i];
        } else if ((args[i] == "--seconds" || args[i] == "--look-away") && hasValue) {
            double& value = args[i] == "--seconds" ? seconds : lookAway;
            // Copied before ++i below moves on to the value, so the message still names the
            // option.
            const std::string flag = args[i];
            try {
                value = ScenarioNumber::seconds(args[++i], flag);
            } catch (const std::exception&) {
                // Text that is not a number becomes -1 and falls into the same range message as a
                // negative one.
                value = -1;
            }
            // Zero is refused for --seconds only; a --look-away of 0 means the phone never leaves
            // the page.
            if (value < 0 || value > 600 || (flag == "--seconds" && value == 0)) {
                err << "camera-video: " << flag << " takes a number of seconds up to 600\n";
                return 2;
            }
        } else {
            err << kUsage;
            return 2;
        }
    }
    if (page.empty() || file.empty()) {
        err << kUsage;
        return 2;
    }
    std::vector<tracking::TargetRecipe> pages = tracking::bookTargets();
    const auto recipe = std::find_if(pages.begin(), pages.end(), [&](const auto& r) { return r.name == page; });
    if (recipe == pages.end()) {
        err << "camera-video: no page target " << page << "\n";
        return 2;
    }
    tracking::VirtualCameraSettings settings;
    settings.imageSize = {640, 480};
    settings.framesPerSecond = 30;
    // The phone stays over the page the whole video, or comes back to it after each look away.
    settings.secondsPerPage = lookAway > 0 ? 2 : seconds + 60;
    settings.lookAwaySeconds = lookAway;
    tracking::VirtualCamera camera({*recipe}, settings);

    std::ofstream video(file, std::ios::binary | std::ios::trunc);
    if (!video) {
        err << "camera-video: cannot write " << file << "\n";
        return 1;
    }
    // Size, rate and chroma layout are spelled out in this header, so they must change together
    // with imageSize, framesPerSecond and the conversion below.
    video << "YUV4MPEG2 W640 H480 F30:1 Ip A1:1 C420jpeg\n";
    // Adding 0.5 rounds to the nearest frame: 0.99 s gives 29.7 + 0.5, cut to 30.
    const int frames = static_cast<int>(seconds * settings.framesPerSecond + 0.5);
    cv::Mat image, yuv;
    for (int i = 0; i < frames && camera.read(image); ++i) {
        cv::cvtColor(image, yuv, cv::COLOR_BGR2YUV_I420);  // the Y plane, then U and V at half size
        video << "FRAME\n";
        // The I420 image has one byte per element, so total() is the byte count: 640 x 720 =
        // 460800, or one and a half times 640 x 480.
        video.write(reinterpret_cast<const char*>(yuv.data), static_cast<std::streamsize>(yuv.total()));
    }
    // The stream keeps its failed state, so this one check also catches a write that failed inside
    // the loop.
    if (!video.flush()) {
        err << "camera-video: cannot write " << file << "\n";
        return 1;
    }
    out << "camera-video: wrote " << frames << " frames of " << page << " to " << file << "\n";
    return 0;
}
