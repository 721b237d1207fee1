// The tracker over a library of books: the book's 28 targets padded with generated pictures in
// its style (a tile border, sky gradients, shapes, confetti, a title and a line of words, drawn by
// the book's own painter from made-up pages) to 100, 300 and 1,000 targets. For each size: the
// cold description of every target on all cores, the memory a target costs, and recall, wrong
// pages and false reports on generated views of random targets and of the desk alone, with the
// median search on one core. `LIBRARY_BENCH_SIZES=28,100` picks sizes, `LIBRARY_BENCH_SEED=N` the
// views' seed (7 unless told), `LIBRARY_BENCH_CACHE=DIR` a cache folder for the descriptions (a
// run into an empty one is a cold description, the next a warm one).

#include <sched.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include "book/BookPage.h"
#include "book/PagePainter.h"
#include "tracking/camera/BookTargets.h"
#include "tracking/camera/PageDetector.h"
#include "tracking/camera/PageViewRenderer.h"
#include "tracking/camera/TargetDatabase.h"

namespace {

using Clock = std::chrono::steady_clock;

// A made-up page of another book, in this book's style.
book::BookPage generatedPage(int number) {
    static const char* const kWords[] = {
        "moon",  "kettle", "giant", "purple", "river",   "sock",   "marble", "whistle", "lantern", "pepper",
        "tiny",  "wobbly", "cloud", "ladder", "garden",  "button", "rocket", "puddle",  "muffin",  "cobweb",
        "brave", "sleepy", "tulip", "wagon",  "thunder", "pickle", "feather", "velvet", "noodle",  "comet"};
    cv::RNG rng(0x5eed0000u + static_cast<unsigned>(number));
    const auto words = [&](int n) {
        std::string text;
        for (int i = 0; i < n; ++i) {
            std::string w = kWords[rng.uniform(0, 30)];
            if (i == 0) w[0] = static_cast<char>(w[0] - 'a' + 'A');
            text += (i ? " " : "") + w;
        }
        return text;
    };
    book::BookPage page;
    page.target = "Library" + std::to_string(number);
    page.pageLabel = std::to_string(rng.uniform(1, 120));
    page.title = words(rng.uniform(2, 4));
    page.storyLine = words(rng.uniform(6, 10)) + ".";
    const int motifs = rng.uniform(3, 6);
    for (int i = 0; i < motifs; ++i) page.motifs.push_back(static_cast<book::Motif>(rng.uniform(0, 44)));
    return page;
}

// The book's targets and then generated ones, `size` in all.
std::vector<tracking::TargetRecipe> library(int size) {
    std::vector<tracking::TargetRecipe> recipes = tracking::bookTargets();
    for (int n = 0; static_cast<int>(recipes.size()) < size; ++n) {
        const book::BookPage page = generatedPage(n);
        recipes.push_back({page.target, std::hash<std::string>{}(page.target), [page] { return book::paintPage(page); }});
    }
    recipes.resize(static_cast<std::size_t>(size));
    return recipes;
}

// This thread's processor time, which a loaded machine disturbs less than the wall clock.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

cv::Mat grey(const cv::Mat& bgr) {
    cv::Mat g;
    cv::cvtColor(bgr, g, cv::COLOR_BGR2GRAY);
    return g;
}

void pinToOneCore() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set)) {
            CPU_ZERO(&set);
            CPU_SET(c, &set);
            sched_setaffinity(0, sizeof set, &set);
            return;
        }
}

void measure(int size, std::uint64_t seed) {
    const std::vector<tracking::TargetRecipe> recipes = library(size);
    const auto describing = Clock::now();
    const char* cacheText = std::getenv("LIBRARY_BENCH_CACHE");
    const std::filesystem::path cacheDir =
        cacheText ? std::filesystem::path(cacheText) / std::to_string(size) : std::filesystem::path();
    const auto db = tracking::TargetDatabase::build(recipes, cacheDir);
    const double describeSeconds = std::chrono::duration<double>(Clock::now() - describing).count();
    pinToOneCore();

    // Views of targets picked at random, a handful per painted picture, and as many of the desk.
    constexpr int kTargetsSeen = 200, kViewsPerTarget = 5;
    cv::RNG rng(seed);
    tracking::PageViewRenderer renderer(seed + 10);
    renderer.addPicture(cv::Mat(10, 10, CV_8UC3, cv::Scalar::all(128)));
    tracking::PageDetector detector(db);
    int views = 0, recognised = 0, wrong = 0, empty = 0, falseReports = 0;
    std::vector<double> searchMs, searchCpuMs;
    const auto search = [&](const cv::Mat& image) {
        const auto start = Clock::now();
        const double cpuStart = threadCpuMs();
        const auto found = detector.detect(image);
        searchCpuMs.push_back(threadCpuMs() - cpuStart);
        searchMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        return found ? found->target : -1;
    };
    for (int i = 0; i < kTargetsSeen; ++i) {
        const int target = rng.uniform(0, size);
        renderer.replacePicture(0, recipes[static_cast<std::size_t>(target)].draw());
        for (int v = 0; v < kViewsPerTarget; ++v) {
            const int found = search(grey(renderer.render(0, tracking::CameraShot::random(rng, {640, 480}), rng).image));
            ++views;
            if (found == target)
                ++recognised;
            else if (found >= 0)
                ++wrong;
            const int onDesk = search(grey(renderer.render(-1, tracking::CameraShot::random(rng, {640, 480}), rng).image));
            ++empty;
            if (onDesk >= 0) ++falseReports;
        }
    }
    std::printf("%5d targets: recall %6.2f %% (%d of %d), wrong page %d, false reports %d of %d desks, "
                "search median %.2f ms (processor %.2f ms), %.3f MB a target (%.0f MB), cold description %.2f s\n",
                size, 100.0 * recognised / views, recognised, views, wrong, falseReports, empty, median(searchMs),
                median(searchCpuMs),
                db->memoryBytes() / 1e6 / size, db->memoryBytes() / 1e6, describeSeconds);
    std::fflush(stdout);
}

}  // namespace

int main() {
    std::vector<int> sizes{28, 100, 300, 1000};
    if (const char* text = std::getenv("LIBRARY_BENCH_SIZES")) {
        sizes.clear();
        std::stringstream list(text);
        for (std::string item; std::getline(list, item, ',');) sizes.push_back(std::stoi(item));
    }
    const char* seedText = std::getenv("LIBRARY_BENCH_SEED");
    const std::uint64_t seed = seedText ? std::stoull(seedText) : 7;
    cv::setNumThreads(1);
    std::printf("Generated views: tilt up to 50 degrees, page filling 30-100 %% of the frame, blur, shake, noise, "
                "light; 640 x 480; seed %llu. Descriptions on all the cores the process may use, searches on one.\n",
                static_cast<unsigned long long>(seed));
    for (const int size : sizes) {
        // Describing uses every core it is given; the searches then run on the first of them.
        cpu_set_t all;
        sched_getaffinity(0, sizeof all, &all);
        measure(size, seed);
        sched_setaffinity(0, sizeof all, &all);
    }
    return 0;
}
