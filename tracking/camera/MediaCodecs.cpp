/*
 * Routes picture and video calls through a table of functions obtained on first use. Each public
 * method asks codecs() for the table and forwards its arguments, or returns an empty image, false
 * or nullptr when there is none. In a browser build the table is built in and only its camera
 * entry can yield a stream; elsewhere load() takes it from a shared library opened at run time.
 */
#include "tracking/camera/MediaCodecs.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "tracking/camera/MediaCodecTable.h"

#ifdef __EMSCRIPTEN__
#include "tracking/camera/web/BrowserCameraStream.h"
#endif

namespace tracking {

namespace {

#ifdef __EMSCRIPTEN__
// The browser has no picture or video codecs of ours: its one stream is the page's camera.
const MediaCodecTable* codecs(std::string* problem) {
    static const MediaCodecTable browser{
        [](const std::string&, int) { return cv::Mat(); },
        [](const std::string&, const cv::Mat&, const std::vector<int>&) { return false; },
        [](int, cv::Size) -> std::unique_ptr<VideoStream> {
            if (!BrowserCameraStream::available()) return nullptr;
            return std::make_unique<BrowserCameraStream>();
        },
        [](const std::string&) -> std::unique_ptr<VideoStream> { return nullptr; },
    };
    // Set on every call, even one whose camera then opens, so callers must judge by the result and
    // not by this text.
    if (problem) *problem = "the browser reads no picture or video files";
    return &browser;
}
#else

constexpr const char* kModuleName = "libmuddle_media.so";

struct LoadedCodecs {
    const MediaCodecTable* table = nullptr;
    std::string problem;
};

// The module beside the running program (where the build puts it for `muddle`), else where the
// build made it (for the test and benchmark programs).
LoadedCodecs load() {
    std::vector<std::filesystem::path> places;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // A program at /opt/app/muddle gives /opt/app/libmuddle_media.so; if the link cannot be read,
    // only the build's own path is tried.
    if (!ec) places.push_back(self.parent_path() / kModuleName);
    places.emplace_back(MUDDLE_MEDIA_MODULE);
    LoadedCodecs loaded;
    for (const std::filesystem::path& place : places) {
        if (!std::filesystem::is_regular_file(place, ec)) continue;
        // Kept loaded for the rest of the run: streams it opened use its code.
        void* module = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            // dlerror() clears its message once read and may return null, so it is called once and
            // its result kept.
            const char* error = ::dlerror();
            loaded.problem =
                "cannot load the picture and video codecs: " + std::string(error ? error : place.string());
            // A failure here is not final: the next place may still load, and codecs() ignores the
            // text once there is a table.
            continue;
        }
        using Entry = const MediaCodecTable* (*)();
        if (const auto entry = reinterpret_cast<Entry>(::dlsym(module, "muddle_media_codecs"))) {
            loaded.table = entry();
            return loaded;
        }
        loaded.problem = "the codec module " + place.string() + " offers no codecs";
    }
    // Reached with no text only when neither place held a file; a more exact reason from the loop
    // is kept.
    if (loaded.problem.empty())
        loaded.problem = std::string("cannot find the picture and video codecs (") + kModuleName + ")";
    return loaded;
}

const MediaCodecTable* codecs(std::string* problem) {
    // Runs load() once, even with several threads calling; a failure is remembered too, so later
    // calls repeat its message without trying again.
    static const LoadedCodecs loaded = load();
    if (!loaded.table && problem) *problem = loaded.problem;
    return loaded.table;
}
#endif

}  // namespace

cv::Mat MediaCodecs::read(const std::string& file, int imreadFlags, std::string* problem) {
    const MediaCodecTable* table = codecs(problem);
    return table ? table->read(file, imreadFlags) : cv::Mat();
}

bool MediaCodecs::write(const std::string& file, const cv::Mat& image, const std::vector<int>& params,
                        std::string* problem) {
    const MediaCodecTable* table = codecs(problem);
    // False covers both a missing table and a failed write; only the former fills `problem`.
    return table && table->write(file, image, params);
}

std::unique_ptr<VideoStream> MediaCodecs::openCamera(int index, cv::Size wanted, std::string* problem) {
    const MediaCodecTable* table = codecs(problem);
    return table ? table->openCamera(index, wanted) : nullptr;
}

std::unique_ptr<VideoStream> MediaCodecs::openVideo(const std::string& file, std::string* problem) {
    const MediaCodecTable* table = codecs(problem);
    return table ? table->openVideo(file) : nullptr;
}

}  // namespace tracking
