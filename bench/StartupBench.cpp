// Start-up and memory of the whole app, measured on the `muddle` executable as a family would
// run it: the time from process start to the first frame of the main scene (a headless run of
// no frames: it exits right after), on a first start (the page features shipped beside the
// executable, the user's cache empty), and without shipped features, with the page features in
// the user's cache (warm) and without (cold); the peak resident memory of a headless run of each path (the default camera path, a
// `--video` folder of camera pictures, the page picker, the demo); and the cost of a headless
// frame on the default path, from runs of different lengths. Pin it to one core for figures
// that compare (taskset -c N).

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "tracking/camera/BookTargets.h"
#include "tracking/camera/PageViewRenderer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    double seconds = 0;
    double cpuSeconds = 0;  // user and system time: less swayed than wall time by a busy machine
    double peakMegabytes = 0;
    int status = -1;
};

// Runs `muddle` (the built one, or another copy) with these arguments, its output thrown away.
Run runMuddle(const std::vector<std::string>& args, const fs::path& executable = MUDDLE_EXECUTABLE) {
    std::vector<std::string> words{executable.string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            run.peakMegabytes = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
            run.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                             1e-6 * (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
        }
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// Folders of the benchmark's own, removed at the end.
struct Folders {
    fs::path root =
        fs::temp_directory_path() / ("muddle-startup-bench-" + std::to_string(std::random_device{}()));
    fs::path data = root / "data", cache = root / "cache", cold = root / "cold", video = root / "video";
    // A copy of the executable with no shipped features beside it (the codec module is found
    // where the build made it).
    fs::path bare = root / "bare" / "muddle";

    Folders() {
        fs::create_directories(data);
        fs::create_directories(bare.parent_path());
        fs::copy_file(MUDDLE_EXECUTABLE, bare);
        // A recording to play: a page on the desk, then the desk alone, as a camera would see them.
        fs::create_directories(video);
        tracking::PageViewRenderer renderer(5);
        // One page is painted: the benchmark's own memory stays far below the app's, whose peak
        // a spawned child would otherwise be charged with.
        renderer.addPicture(tracking::bookTargets().at(3).draw());
        cv::RNG rng(11);
        for (int i = 0; i < 120; ++i) {
            tracking::CameraShot shot = tracking::CameraShot::random(rng, {640, 480}, 30, 0.5, 0.9);
            char name[32];
            std::snprintf(name, sizeof name, "frame%03d.jpg", i);
            cv::imwrite((video / name).string(), renderer.render(i < 90 ? 0 : -1, shot, rng).image);
        }
        runMuddle(args(cache, {"--frames", "0"}), bare);  // fills the warm cache
    }
    ~Folders() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    std::vector<std::string> args(const fs::path& cacheDir, std::vector<std::string> more) const {
        std::vector<std::string> a{"--headless", "--data-dir", data.string(), "--cache-dir",
                                   cacheDir.string()};
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }
};

Folders& folders() {
    static Folders f;
    return f;
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void reportRuns(benchmark::State& state, const std::vector<Run>& runs) {
    std::vector<double> ms, cpu, peak;
    for (const Run& r : runs) {
        if (r.status != 0) state.SkipWithError("muddle failed");
        ms.push_back(1000 * r.seconds);
        cpu.push_back(1000 * r.cpuSeconds);
        peak.push_back(r.peakMegabytes);
    }
    state.counters["median_ms"] = median(ms);
    state.counters["cpu_ms"] = median(cpu);
    state.counters["peak_MB"] = *std::max_element(peak.begin(), peak.end());
}

// Starts with an empty user cache, each time: with the shipped features beside the executable
// (a first start), or without them (a cold start, every page painted and described).
void startWithEmptyCache(benchmark::State& state, const fs::path& executable) {
    std::vector<Run> runs;
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ignored;
        fs::remove_all(folders().cold, ignored);
        state.ResumeTiming();
        runs.push_back(runMuddle(folders().args(folders().cold, {"--frames", "0"}), executable));
    }
    reportRuns(state, runs);
}

void BM_StartupFirst(benchmark::State& state) {
    startWithEmptyCache(state, MUDDLE_EXECUTABLE);
}

void BM_StartupWarm(benchmark::State& state) {
    std::vector<Run> runs;
    for (auto _ : state) runs.push_back(runMuddle(folders().args(folders().cache, {"--frames", "0"}), folders().bare));
    reportRuns(state, runs);
}

void BM_StartupCold(benchmark::State& state) {
    startWithEmptyCache(state, folders().bare);
}

// The peak memory of a headless run of each path.
void BM_PeakMemory(benchmark::State& state, std::vector<std::string> path) {
    for (std::string& word : path)
        if (word == "VIDEO") word = folders().video.string();  // made on first use, not at registration
        else if (word == "SHOTS") word = (folders().root / "shots").string();
    std::vector<Run> runs;
    for (auto _ : state) runs.push_back(runMuddle(folders().args(folders().cache, path)));
    reportRuns(state, runs);
}

// A folder of phone photos of `megapixels` (4:3 JPEGs of a page on the desk), made on first use.
fs::path photoFolder(int megapixels) {
    const fs::path dir = folders().root / ("photos" + std::to_string(megapixels));
    if (fs::exists(dir)) return dir;
    fs::create_directories(dir);
    tracking::PageViewRenderer renderer(5);
    renderer.addPicture(tracking::bookTargets().at(7).draw());
    cv::RNG rng(23);
    const int width = static_cast<int>(std::lround(std::sqrt(megapixels * 1e6 * 4 / 3)));
    for (int i = 0; i < 4; ++i) {
        const cv::Mat view = renderer.render(i < 3 ? 0 : -1, tracking::CameraShot::random(rng, {640, 480}, 30, 0.5, 0.9), rng).image;
        cv::Mat photo;
        cv::resize(view, photo, cv::Size(width, width * 3 / 4), 0, 0, cv::INTER_CUBIC);
        char name[32];
        std::snprintf(name, sizeof name, "photo%d.jpg", i);
        cv::imwrite((dir / name).string(), photo, {cv::IMWRITE_JPEG_QUALITY, 90});
    }
    return dir;
}

// A `--video` folder of phone photos, each shown a second: the peak memory of the run and the cost
// of its frames (the difference of a run through all four photos and one of no frames, per frame;
// each photo is read once and then shown for 35 frames).
void BM_VideoPhotos(benchmark::State& state) {
    const fs::path dir = photoFolder(static_cast<int>(state.range(0)));
    constexpr int kFrames = 140;
    std::vector<double> perFrame, cpuPerFrame, peak;
    for (auto _ : state) {
        const Run shortRun = runMuddle(folders().args(folders().cache, {"--video", dir.string(), "--frames", "0"}));
        const Run longRun =
            runMuddle(folders().args(folders().cache, {"--video", dir.string(), "--frames", std::to_string(kFrames)}));
        if (shortRun.status != 0 || longRun.status != 0) state.SkipWithError("muddle failed");
        perFrame.push_back(1000 * (longRun.seconds - shortRun.seconds) / kFrames);
        cpuPerFrame.push_back(1000 * (longRun.cpuSeconds - shortRun.cpuSeconds) / kFrames);
        peak.push_back(longRun.peakMegabytes);
    }
    state.counters["frame_ms"] = median(perFrame);
    state.counters["frame_cpu_ms"] = median(cpuPerFrame);
    state.counters["peak_MB"] = *std::max_element(peak.begin(), peak.end());
}

// `muddle book --out DIR`: every page picture and the PDF, page by page.
void BM_BookCommand(benchmark::State& state) {
    std::vector<Run> runs;
    for (auto _ : state) runs.push_back(runMuddle({"book", "--out", (folders().root / "book").string()}));
    reportRuns(state, runs);
}

// A headless frame on the default path: the difference of a long and a short run, per frame.
void BM_DefaultPathFrame(benchmark::State& state) {
    constexpr int kFrames = 600;
    std::vector<double> perFrame, cpuPerFrame;
    for (auto _ : state) {
        const Run shortRun = runMuddle(folders().args(folders().cache, {"--frames", "0"}));
        const Run longRun = runMuddle(folders().args(folders().cache, {"--frames", std::to_string(kFrames)}));
        if (shortRun.status != 0 || longRun.status != 0) state.SkipWithError("muddle failed");
        perFrame.push_back(1000 * (longRun.seconds - shortRun.seconds) / kFrames);
        cpuPerFrame.push_back(1000 * (longRun.cpuSeconds - shortRun.cpuSeconds) / kFrames);
    }
    state.counters["frame_ms"] = median(perFrame);
    state.counters["frame_cpu_ms"] = median(cpuPerFrame);
}

BENCHMARK(BM_StartupFirst)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_StartupWarm)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_StartupCold)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_PeakMemory, default_path, {"--frames", "600"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PeakMemory, video, {"--video", "VIDEO", "--frames", "150"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PeakMemory, page_picker, {"--page-picker", "--frames", "600"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PeakMemory, demo, {"--demo"})->Unit(benchmark::kMillisecond)->Iterations(1);
// What scripts/run does without a display: the demo with a picture a second.
BENCHMARK_CAPTURE(BM_PeakMemory, demo_screenshots, {"--demo", "--screenshot", "SHOTS", "--every", "35"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_BookCommand)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VideoPhotos)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DefaultPathFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
