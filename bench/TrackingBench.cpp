// Camera tracker cost per 640 x 480 frame with every page target loaded, searching and
// following, next to the naive pipeline (ORB, 500 features per image, brute-force two-nearest
// matching against each target in turn, ratio test 0.75, RANSAC homography), measured in the same
// run on one core; then recall and false page reports on generated views. With
// TRACKING_BENCH_VIDEO=FILE.y4m also the tracker over that camera video (see BM_FindInVideo).

#include <algorithm>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "tracking/camera/BookTargets.h"
#include "tracking/camera/ImageFolderSource.h"
#include "tracking/camera/PageDetector.h"
#include "tracking/camera/PageTracker.h"
#include "tracking/camera/PageViewRenderer.h"
#include "tracking/camera/VirtualCamera.h"

namespace {

using Clock = std::chrono::steady_clock;
const cv::Size kFrame(640, 480);

// What a developer writes first: every target described by plain ORB, every frame matched
// against every target in turn.
class NaiveDetector {
public:
    // Descriptors are computed on a copy scaled to the database's working height, but keypoints
    // are stored in pixels of the original picture. Target numbers are positions in `pictures`,
    // which is what detect returns and measure compares.
    explicit NaiveDetector(const std::vector<tracking::TargetPicture>& pictures)
        : orb_(cv::ORB::create(500)), matcher_(cv::NORM_HAMMING) {
        for (const auto& p : pictures) {
            cv::Mat grey;
            cv::cvtColor(p.picture, grey, cv::COLOR_BGR2GRAY);
            const double s = double(tracking::TargetDatabase::kWorkingHeight) / grey.rows;
            cv::resize(grey, grey, cv::Size(), s, s, cv::INTER_AREA);
            Target t;
            orb_->detectAndCompute(grey, cv::noArray(), t.keypoints, t.descriptors);
            // Undoes the scaling: for a picture twice the working height s is 0.5, so a keypoint
            // found at (100, 60) is stored as (200, 120).
            for (auto& k : t.keypoints) k.pt *= 1.0 / s;
            targets_.push_back(std::move(t));
        }
    }

    // The target with the most RANSAC inliers, if it has at least 12.
    int detect(const cv::Mat& grey) {
        std::vector<cv::KeyPoint> keypoints;
        cv::Mat descriptors;
        orb_->detectAndCompute(grey, cv::noArray(), keypoints, descriptors);
        int best = -1, bestInliers = 0;
        for (std::size_t t = 0; t < targets_.size() && !descriptors.empty(); ++t) {
            std::vector<std::vector<cv::DMatch>> knn;
            matcher_.knnMatch(descriptors, targets_[t].descriptors, knn, 2);
            std::vector<cv::Point2f> from, to;
            // Ratio test: with a second-best distance of 50 the best must be under 37.5, so 30
            // passes and 40 is dropped as ambiguous. A row with fewer than two neighbours is
            // skipped, since m[1] would not exist.
            for (const auto& m : knn)
                if (m.size() == 2 && m[0].distance < 0.75f * m[1].distance) {
                    from.push_back(targets_[t].keypoints[static_cast<std::size_t>(m[0].trainIdx)].pt);
                    to.push_back(keypoints[static_cast<std::size_t>(m[0].queryIdx)].pt);
                }
            if (from.size() < 4) continue;
            std::vector<unsigned char> mask;
            // The mask marks the pairs that the found mapping carries to within 3 pixels in the
            // frame. An empty result means no model was found, and the target is passed over.
            if (cv::findHomography(from, to, cv::RANSAC, 3.0, mask).empty()) continue;
            const int inliers = cv::countNonZero(mask);
            if (inliers > bestInliers) {
                bestInliers = inliers;
                best = static_cast<int>(t);
            }
        }
        return bestInliers >= 12 ? best : -1;
    }

private:
    struct Target {
        std::vector<cv::KeyPoint> keypoints;
        cv::Mat descriptors;
    };
    cv::Ptr<cv::ORB> orb_;
    cv::BFMatcher matcher_;
    std::vector<Target> targets_;
};

struct View {
    cv::Mat grey;
    int page;  // -1: no page in view
};

// Everything the benchmarks share. Member order matters: `naive` is constructed from `pictures`,
// so `pictures` has to stay above it.
struct Context {
    std::vector<tracking::TargetPicture> pictures = tracking::bookTargetPictures();
    std::shared_ptr<const tracking::TargetDatabase> database =
        tracking::bookTargetDatabase(tracking::defaultFeatureCacheDir());
    tracking::PageViewRenderer renderer{17};
    NaiveDetector naive{pictures};
    std::vector<View> searchViews;      // pages and desks alternately
    std::vector<cv::Mat> followFrames;  // one page moving slowly

    Context() {
        // Adding in list order keeps a picture's index equal to the naive detector's target
        // number. measure compares found and rendered indices directly, and a database index is
        // passed to render below, so the three orders must agree.
        for (const auto& p : pictures) renderer.addPicture(p.picture);
        cv::RNG rng(2026);
        for (int i = 0; i < 60; ++i) {
            // Even steps show a page, odd ones pass -1 for a bare desk, so 30 of the 60 views have
            // something to find. The upper bound of uniform is exclusive.
            const int page = i % 2 == 0 ? rng.uniform(0, renderer.pictureCount()) : -1;
            searchViews.push_back(
                {grey(renderer.render(page, tracking::CameraShot::random(rng, kFrame), rng).image), page});
        }
        const int page = database->indexOf("Page23");
        // The pose follows slow sines, so neighbouring frames differ little. Over the 120 frames
        // the fill covers about 0.60 to 0.90, the tilt climbs from 20 to 35 degrees and falls to
        // about 14, and the tilt direction turns from 0 to 178.5 degrees.
        for (int i = 0; i < 120; ++i) {
            tracking::CameraShot s;
            s.imageSize = kFrame;
            s.fill = 0.75 + 0.15 * std::sin(i * 0.05);
            s.tiltDegrees = 20 + 15 * std::sin(i * 0.03);
            s.tiltDirectionDegrees = i * 1.5;
            s.rollDegrees = 10 * std::sin(i * 0.04);
            s.shift = {0.5 * std::sin(i * 0.07), 0.5 * std::cos(i * 0.06)};
            s.noise = 3;
            followFrames.push_back(grey(renderer.render(page, s, rng).image));
        }
    }

    static cv::Mat grey(const cv::Mat& bgr) {
        cv::Mat g;
        cv::cvtColor(bgr, g, cv::COLOR_BGR2GRAY);
        return g;
    }
};

Context& context() {
    // Built on the first call and then shared. The benchmarks that use it call this before their
    // timed loop, so rendering the views is not counted.
    static Context c;
    return c;
}

// Takes a copy because nth_element reorders it. For an even count it returns the upper of the two
// middle values: {1, 2, 3, 4} gives 3. An empty list gives 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Runs the step once per benchmark iteration, cycling through the indices 0 to frames - 1, so
// `frames` must not be zero. The median is reported next to the library's own mean; a few slow
// frames hardly move it.
template <class Step>
void timedFrames(benchmark::State& state, std::size_t frames, Step step) {
    std::vector<double> ms;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        step(i++ % frames);
        // The end time is read before push_back runs, so growing the vector does not count towards
        // the frame.
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["median_ms"] = median(ms);
}

void BM_Search(benchmark::State& state) {
    Context& c = context();
    tracking::PageDetector detector(c.database);
    timedFrames(state, c.searchViews.size(),
                [&](std::size_t i) { benchmark::DoNotOptimize(detector.detect(c.searchViews[i].grey)); });
}

void BM_SearchNaive(benchmark::State& state) {
    Context& c = context();
    timedFrames(state, c.searchViews.size(),
                [&](std::size_t i) { benchmark::DoNotOptimize(c.naive.detect(c.searchViews[i].grey)); });
}

void BM_Follow(benchmark::State& state) {
    Context& c = context();
    tracking::PageTracker tracker(c.database);
    tracker.process(c.followFrames[0]);
    // Frames play forward and back so the page never jumps.
    const std::size_t n = c.followFrames.size();
    // With n = 120 a cycle has 238 steps: i = 119 plays frame 119, i = 120 plays 118, and i = 237
    // plays 1, after which frame 0 follows. Neither end is shown twice in a row.
    timedFrames(state, 2 * n - 2, [&](std::size_t i) {
        const std::size_t k = i < n ? i : 2 * n - 2 - i;
        benchmark::DoNotOptimize(tracker.process(c.followFrames[k]).state);
    });
}

// The naive pipeline has no following: it searches every frame.
void BM_FollowNaive(benchmark::State& state) {
    Context& c = context();
    timedFrames(state, c.followFrames.size(),
                [&](std::size_t i) { benchmark::DoNotOptimize(c.naive.detect(c.followFrames[i])); });
}

// One image of the virtual camera the app uses by default (a portrait phone over the pages).
void BM_VirtualCameraFrame(benchmark::State& state) {
    tracking::VirtualCameraSettings settings;
    settings.imageSize = {480, 640};
    tracking::VirtualCamera camera(tracking::bookTargets(), settings);
    cv::Mat image;
    camera.read(image);  // the first page's picture is painted here
    timedFrames(state, 1, [&](std::size_t) { benchmark::DoNotOptimize(camera.read(image)); });
}

// A `--video` folder of phone photos of `range(0)` megapixels, each shown for a second of 35
// frames: the folder's read and the tracker, per frame. Each photo is brought to the working size
// as it is read, so the median frame only follows the page and the mean carries the reading.
void BM_PhotoFolderFrame(benchmark::State& state) {
    Context& c = context();
    const auto dir = std::filesystem::temp_directory_path() /
                     ("muddle-photos-" + std::to_string(state.range(0)) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    cv::RNG rng(23);
    const int width = static_cast<int>(std::lround(std::sqrt(state.range(0) * 1e6 * 4 / 3)));
    for (int i = 0; i < 4; ++i) {
        const cv::Mat view =
            c.renderer.render(c.database->indexOf("Page23"), tracking::CameraShot::random(rng, kFrame, 30, 0.5, 0.9), rng)
                .image;
        cv::Mat photo;
        cv::resize(view, photo, cv::Size(width, width * 3 / 4), 0, 0, cv::INTER_CUBIC);
        cv::imwrite((dir / ("photo" + std::to_string(i) + ".jpg")).string(), photo, {cv::IMWRITE_JPEG_QUALITY, 90});
    }
    tracking::ImageFolderSource folder(dir, 60.0, 1.0, true);
    tracking::PageTracker tracker(c.database);
    cv::Mat image;
    double clock = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        folder.setClock(clock += 1.0 / 35);
        folder.read(image);
        benchmark::DoNotOptimize(tracker.process(image).state);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["median_ms"] = median(ms);
    double total = 0;
    for (const double m : ms) total += m;
    state.counters["mean_ms"] = total / std::max<std::size_t>(1, ms.size());
    state.counters["image_side"] = image.cols;
    std::filesystem::remove_all(dir);
}

// A YUV4MPEG2 video (4:2:0, as `muddle camera-video` writes it and a browser's fake camera plays
// it), read frame by frame and played again from its start once it ends.
class Y4mVideo {
public:
    explicit Y4mVideo(const std::string& file) : in_(file, std::ios::binary) {
        std::string header;
        std::getline(in_, header);
        std::istringstream fields(header);
        std::string field;
        fields >> field;
        if (field != "YUV4MPEG2") return;
        while (fields >> field) {
            if (field[0] == 'W') size_.width = std::stoi(field.substr(1));
            if (field[0] == 'H') size_.height = std::stoi(field.substr(1));
        }
        first_ = in_.tellg();
    }

    bool isOpen() const { return in_.good() && size_.area() > 0; }

    // The next frame as BGR, converted as the browser's camera stream converts an I420 picture.
    void read(cv::Mat& bgr) {
        std::string frameHeader;
        if (!std::getline(in_, frameHeader)) {
            in_.clear();
            in_.seekg(first_);
            std::getline(in_, frameHeader);
        }
        yuv_.create(size_.height * 3 / 2, size_.width, CV_8UC1);
        in_.read(reinterpret_cast<char*>(yuv_.data), static_cast<std::streamsize>(yuv_.total()));
        cv::cvtColor(yuv_, bgr, cv::COLOR_YUV2BGR_I420);
    }

private:
    std::ifstream in_;
    cv::Size size_;
    std::streampos first_;
    cv::Mat yuv_;
};

// The tracker over the browser benchmark's own camera video (TRACKING_BENCH_VIDEO, made by
// `muddle camera-video --page Page05 --seconds 12 --look-away 1`), image after image as the app's
// camera source runs it and timed as it times it: a find is an image searched while no page was
// followed that found one (the tracker's dearest image: the search, the corners placed exactly,
// the follower started), a search one that found none (the desk); the first find is left out.
// Beside them, within each find, the search of the whole image alone (PageDetector::detect on
// the grey image), as the tracker times it for the page's figures too ("find-search").
void BM_FindInVideo(benchmark::State& state, const std::string& file) {
    Y4mVideo video(file);
    if (!video.isOpen()) {
        state.SkipWithError("cannot read the video");
        return;
    }
    Context& c = context();
    tracking::PageTracker tracker(c.database);
    cv::Mat image;
    std::vector<double> finds, searches, detects;
    bool firstFind = true;
    for (auto _ : state) {
        state.PauseTiming();
        video.read(image);
        state.ResumeTiming();
        tracker.process(image);
        // Timed by the tracker itself, as the page's figures are.
        const tracking::PageTrackerTimes& times = tracker.times();
        if (times.following) continue;
        if (!times.found) {
            searches.push_back(times.seconds * 1000);
            continue;
        }
        if (std::exchange(firstFind, false)) continue;
        finds.push_back(times.seconds * 1000);
        detects.push_back(times.searchSeconds * 1000);
    }
    state.counters["find_median_ms"] = median(finds);
    state.counters["finds"] = static_cast<double>(finds.size());
    state.counters["detect_median_ms"] = median(detects);
    state.counters["search_median_ms"] = median(searches);
}

BENCHMARK(BM_VirtualCameraFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SearchNaive)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Follow)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FollowNaive)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PhotoFolderFrame)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond)->Iterations(700);

struct Quality {
    int views = 0, recognised = 0, wrongPage = 0, empty = 0, falseReports = 0;
    double searchMs = 0;
};

// Recall and false reports of one detector over freshly generated views.
template <class Detect>
Quality measure(int pageViews, int emptyViews, std::uint64_t seed, Detect detect) {
    Context& c = context();
    cv::RNG rng(seed);
    Quality q;
    for (int i = 0; i < pageViews + emptyViews; ++i) {
        const bool withPage = i < pageViews;
        const int page = withPage ? rng.uniform(0, c.renderer.pictureCount()) : -1;
        const cv::Mat g =
            Context::grey(c.renderer.render(page, tracking::CameraShot::random(rng, kFrame), rng).image);
        const auto start = Clock::now();
        const int found = detect(g);
        q.searchMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        // A page view ends in one of three ways: the right page, another page, or -1, which adds
        // to neither count and shows up only as lower recall.
        if (withPage) {
            ++q.views;
            if (found == page)
                ++q.recognised;
            else if (found >= 0)
                ++q.wrongPage;
        } else {
            ++q.empty;
            if (found >= 0) ++q.falseReports;
        }
    }
    q.searchMs /= pageViews + emptyViews;
    return q;
}

// False reports are given as a share of what was reported, not of frames: 950 recognised, 10 wrong
// and 5 on empty frames give 15 of 965, or 1.55 %. The max calls keep a run with no views or no
// reports from dividing by zero.
void printQuality(const char* name, const Quality& q) {
    std::printf(
        "%-8s recall %6.2f %% (%d of %d views), wrong page %d, false reports %6.3f %% of reports and %d of "
        "%d frames without a page, %.2f ms/frame\n",
        name, 100.0 * q.recognised / std::max(1, q.views), q.recognised, q.views, q.wrongPage,
        100.0 * (q.wrongPage + q.falseReports) / std::max(1, q.recognised + q.wrongPage + q.falseReports),
        q.falseReports, q.empty, q.searchMs);
}

}  // namespace

int main(int argc, char** argv) {
    cv::setNumThreads(1);
    if (const char* video = std::getenv("TRACKING_BENCH_VIDEO"))
        benchmark::RegisterBenchmark("BM_FindInVideo", BM_FindInVideo, std::string(video))
            ->Unit(benchmark::kMillisecond)
            ->MinTime(4.0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (std::getenv("TRACKING_BENCH_TIMES_ONLY")) return 0;

    std::printf(
        "\nGenerated views: tilt up to 50 degrees, page filling 30-100 %% of the frame, blur, shake, noise, "
        "light; 640 x 480.\n");
    // The views' seed: 7 unless TRACKING_BENCH_SEED gives another (views the tracker was not tuned on).
    const char* seedText = std::getenv("TRACKING_BENCH_SEED");
    const std::uint64_t seed = seedText ? std::strtoull(seedText, nullptr, 10) : 7;
    std::printf("Seed %llu.\n", static_cast<unsigned long long>(seed));
    tracking::PageDetector detector(context().database);
    const Quality ours = measure(1000, 1000, seed, [&](const cv::Mat& g) {
        const auto d = detector.detect(g);
        return d ? d->target : -1;
    });
    const Quality naive = measure(60, 60, seed, [&](const cv::Mat& g) { return context().naive.detect(g); });
    printQuality("tracker", ours);
    printQuality("naive", naive);
    std::printf("search speed-up over the naive pipeline: %.1f x\n",
                naive.searchMs / std::max(1e-9, ours.searchMs));
    benchmark::Shutdown();
    return 0;
}
