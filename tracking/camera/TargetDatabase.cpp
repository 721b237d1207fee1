#include "tracking/camera/TargetDatabase.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <thread>

#include <opencv2/imgproc.hpp>

#include "tracking/camera/FeatureCache.h"
#include "tracking/camera/FeaturePack.h"
#include "tracking/camera/LibraryFeatureChoice.h"
#include "tracking/camera/OrbSettings.h"

namespace tracking {

namespace {

// Bump when describeTarget changes in a way the settings below do not show, so that cached
// descriptions of an older describer are not read back.
constexpr std::uint32_t kDescriptionVersion = 11;

// Pictures are described at several scales, from a page that fills the camera image down to one
// about a quarter of its height; a camera image is described at its own scale only.
constexpr double kScaleStep = 1.3;
constexpr int kScales = 7;
constexpr int kFeaturesAtFullScale = 450;
constexpr int kMinFeaturesPerScale = 70;
constexpr int kFeaturesPerSlantedView = 200;
constexpr double kSlantSquash = 0.7;
// Corners are those FAST finds at this threshold; scoring only the ones above the quick
// threshold gives the same corners far faster (see detectAndDescribe).
constexpr int kFastThreshold = 12;
constexpr int kQuickFastThreshold = 50;
// Pictures described at once on a cold start, at most: each describer holds a painted page and
// its views (about 8 MB), and six keep a cold start under 150 MB while taking most of the gain.
constexpr unsigned kMaxDescribers = 6;

cv::Mat toGrey(const cv::Mat& picture) {
    if (picture.channels() == 1) return picture;
    cv::Mat grey;
    cv::cvtColor(picture, grey, picture.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    return grey;
}

// The cores this process may run on (fewer than the machine's when it is pinned to some).
unsigned usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
    return std::thread::hardware_concurrency();
}

TargetDescription prepare(const TargetPicture& p) {
    TargetDescription d;
    d.name = p.name;
    d.pictureSize = p.picture.size();
    d.workingScale = double(TargetDatabase::kWorkingHeight) / std::max(1, p.picture.rows);
    // Area averaging is several times faster at exactly half size than at any other ratio, so a
    // picture at least twice the working height is halved first.
    cv::Mat grey = toGrey(p.picture);
    while (grey.cols % 2 == 0 && grey.rows % 2 == 0 && grey.rows >= 2 * TargetDatabase::kWorkingHeight) {
        cv::Mat half;
        cv::resize(grey, half, grey.size() / 2, 0, 0, cv::INTER_AREA);
        grey = half;
    }
    const double rest = double(TargetDatabase::kWorkingHeight) / grey.rows;
    cv::resize(grey, d.working, cv::Size(), rest, rest, cv::INTER_AREA);
    return d;
}

// One view of the picture to describe: its scale, and for views of a page seen at a slant, the
// direction and amount by which the slant squashes it.
struct PictureView {
    double scale;
    double squashDirectionDegrees;
    double squash;  // 1 for a page seen head-on
    int features;
    FeatureOrigin origin;  // its features' scale and slant
};

std::vector<PictureView> pictureViews() {
    std::vector<PictureView> views;
    double scale = 1.0;
    for (int level = 0; level < kScales; ++level, scale /= kScaleStep) {
        const auto at = [level](int slant) {
            return FeatureOrigin{static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(slant), 0};
        };
        views.push_back(
            {scale, 0, 1,
             std::max(kMinFeaturesPerScale, static_cast<int>(kFeaturesAtFullScale * scale * scale)), at(0)});
        // A page at 40 to 55 degrees looks squashed by about cos 45 degrees along the slant;
        // ORB's corners and descriptors do not survive that, so such views are described too.
        int slant = 1;
        for (double direction : {0.0, 45.0, 90.0, 135.0})
            views.push_back({scale, direction, kSlantSquash,
                             std::max(kMinFeaturesPerScale / 2,
                                      static_cast<int>(kFeaturesPerSlantedView * scale * scale)),
                             at(slant++)});
    }
    return views;
}

// A view's image: the scaled picture squashed along the view's slant, placed with a margin
// around it so that corners near the page's edge can be described too (what the camera sees
// around a page is unknown; plain grey stands in for it). toView maps scaled pixels to it.
cv::Mat viewImage(const cv::Mat& scaled, const PictureView& view, cv::Matx23d& toView) {
    const int pad = OrbSettings::kEdge + 1;
    cv::Mat image;
    if (view.squash == 1) {
        // Head-on: the same pixels as the warp below would give, without resampling.
        toView = cv::Matx23d(1, 0, pad, 0, 1, pad);
        cv::copyMakeBorder(scaled, image, pad, pad, pad, pad, cv::BORDER_CONSTANT, cv::Scalar(128));
        return image;
    }
    const double a = view.squashDirectionDegrees * CV_PI / 180;
    const cv::Matx22d rot(std::cos(a), -std::sin(a), std::sin(a), std::cos(a));
    const cv::Matx22d linear = rot * cv::Matx22d(1, 0, 0, view.squash) * rot.t();
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const cv::Point2d c : {cv::Point2d(0, 0), cv::Point2d(scaled.cols, 0),
                                cv::Point2d(scaled.cols, scaled.rows), cv::Point2d(0, scaled.rows)}) {
        const cv::Point2d b(linear(0, 0) * c.x + linear(0, 1) * c.y, linear(1, 0) * c.x + linear(1, 1) * c.y);
        minX = std::min(minX, b.x);
        minY = std::min(minY, b.y);
        maxX = std::max(maxX, b.x);
        maxY = std::max(maxY, b.y);
    }
    toView = cv::Matx23d(linear(0, 0), linear(0, 1), pad - minX, linear(1, 0), linear(1, 1), pad - minY);
    const cv::Size size(static_cast<int>(std::ceil(maxX - minX)) + 2 * pad,
                        static_cast<int>(std::ceil(maxY - minY)) + 2 * pad);
    cv::warpAffine(scaled, image, toView, size, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(128));
    return image;
}

// A view keeps its strongest ORB corners. FAST's threshold only decides which weaker corners
// are scored as well: each kept corner scores far above it, so a run at a higher threshold scores
// far fewer and keeps the same corners whenever it finds as many as wanted, all scoring above
// that threshold (a corner's score does not depend on the threshold it was found at, nor does
// which of its neighbours outscore it). Otherwise the view is described at the low threshold.
void detectAndDescribe(const cv::Mat& image, int features, std::vector<cv::KeyPoint>& keypoints,
                       cv::Mat& descriptors) {
    OrbSettings orb;
    orb.features = features;
    orb.levels = 1;
    orb.fastThreshold = kQuickFastThreshold;
    orb.create()->detectAndCompute(image, cv::noArray(), keypoints, descriptors);
    const bool same = static_cast<int>(keypoints.size()) >= features &&
                      std::all_of(keypoints.begin(), keypoints.end(), [](const cv::KeyPoint& k) {
                          return k.response > kQuickFastThreshold + 1;
                      });
    if (same) return;
    orb.fastThreshold = kFastThreshold;
    orb.create()->detectAndCompute(image, cv::noArray(), keypoints, descriptors);
}

void describeFeatures(TargetDescription& d) {
    d.featurePoints.clear();
    d.featureOrigins.clear();
    std::vector<cv::Mat> descriptorRows;
    // Views come scale by scale, so that each scale's image is made once for all its views.
    cv::Mat scaled = d.working;
    double scaledAt = 1;
    for (const PictureView& view : pictureViews()) {
        if (view.scale != scaledAt) {
            // Scaling down is done by area averaging, so that small views do not alias; each
            // scale is shrunk from the one before, which has far fewer pixels than the picture.
            cv::Mat smaller;
            const double step = view.scale / scaledAt;
            cv::resize(scaled, smaller, cv::Size(), step, step, cv::INTER_AREA);
            scaled = smaller;
            scaledAt = view.scale;
        }
        const double sx = double(scaled.cols) / d.working.cols, sy = double(scaled.rows) / d.working.rows;
        cv::Matx23d toView;
        const cv::Mat warped = viewImage(scaled, view, toView);
        std::vector<cv::KeyPoint> keypoints;
        cv::Mat descriptors;
        detectAndDescribe(warped, view.features, keypoints, descriptors);
        cv::Matx23d fromView;
        cv::invertAffineTransform(toView, fromView);
        for (const cv::KeyPoint& k : keypoints) {
            const cv::Point2d w(fromView(0, 0) * k.pt.x + fromView(0, 1) * k.pt.y + fromView(0, 2),
                                fromView(1, 0) * k.pt.x + fromView(1, 1) * k.pt.y + fromView(1, 2));
            // Scaled-image pixel centres back to working pixels, then to picture pixels.
            const double wx = (w.x + 0.5) / sx - 0.5, wy = (w.y + 0.5) / sy - 0.5;
            d.featurePoints.push_back(cv::Point2f(static_cast<float>(wx / d.workingScale),
                                                  static_cast<float>(wy / d.workingScale)));
            FeatureOrigin origin = view.origin;
            origin.strength = static_cast<std::uint8_t>(std::clamp(std::lround(k.response), 0l, 255l));
            d.featureOrigins.push_back(origin);
        }
        if (!keypoints.empty()) descriptorRows.push_back(descriptors);  // none: no rows of any width
    }
    if (descriptorRows.empty())
        d.descriptors = cv::Mat(0, 32, CV_8U);
    else
        cv::vconcat(descriptorRows, d.descriptors);

    // Corners to follow: spread over the whole page so that its pose stays well determined.
    std::vector<cv::Point2f> corners;
    cv::goodFeaturesToTrack(d.working, corners, 100, 0.02, d.working.cols / 12.0, cv::noArray(), 5);
    d.followPoints.clear();
    for (const cv::Point2f& c : corners) d.followPoints.push_back(c * (1.0 / d.workingScale));
}

}  // namespace

std::vector<cv::Point2f> TargetDescription::corners() const {
    const float w = static_cast<float>(pictureSize.width), h = static_cast<float>(pictureSize.height);
    return {{0, 0}, {w, 0}, {w, h}, {0, h}};
}

TargetDescription describeTarget(const TargetPicture& picture) {
    TargetDescription d = prepare(picture);
    describeFeatures(d);
    return d;
}

std::uint64_t TargetDatabase::describerKey() {
    // Everything that shapes a description: a change to any of it makes cached ones useless.
    const double settings[] = {kDescriptionVersion,
                               kScaleStep,
                               kScales,
                               kFeaturesAtFullScale,
                               kMinFeaturesPerScale,
                               kFeaturesPerSlantedView,
                               kSlantSquash,
                               kFastThreshold,
                               kWorkingHeight,
                               OrbSettings::kPatch,
                               OrbSettings::kEdge,
                               OrbSettings().scaleFactor,
                               CV_VERSION_MAJOR,
                               CV_VERSION_MINOR,
                               CV_VERSION_REVISION};
    return FeatureCache::hash({reinterpret_cast<const std::uint8_t*>(settings), sizeof settings});
}

std::uint64_t TargetDatabase::pictureKey(const cv::Mat& picture) {
    const cv::Mat whole = picture.isContinuous() ? picture : picture.clone();
    const std::int64_t shape[3] = {whole.rows, whole.cols, whole.type()};
    const std::uint64_t seed =
        FeatureCache::hash({reinterpret_cast<const std::uint8_t*>(shape), sizeof shape});
    return FeatureCache::hash({whole.data, whole.total() * whole.elemSize()}, seed);
}

std::shared_ptr<const TargetDatabase> TargetDatabase::build(const std::vector<TargetPicture>& pictures,
                                                            const std::filesystem::path& cacheDir) {
    std::vector<TargetRecipe> recipes;
    for (const TargetPicture& p : pictures)
        recipes.push_back({p.name, cacheDir.empty() ? 0 : pictureKey(p.picture),
                           [picture = p.picture] { return picture; }});
    // Keeping what draws them again would keep the pictures, larger than their working images.
    return build(recipes, cacheDir, {}, Pictures::AtHand);
}

std::uint64_t TargetDatabase::descriptionKey(const TargetRecipe& recipe) {
    return recipe.pictureKey ^ (describerKey() * 0x9E3779B97F4A7C15ull);
}

std::shared_ptr<const TargetDatabase> TargetDatabase::build(const std::vector<TargetRecipe>& recipes,
                                                            const std::filesystem::path& cacheDir,
                                                            const std::filesystem::path& shippedFile) {
    return build(recipes, cacheDir, shippedFile, Pictures::Drawn);
}

std::shared_ptr<const TargetDatabase> TargetDatabase::build(const std::vector<TargetRecipe>& recipes,
                                                            const std::filesystem::path& cacheDir,
                                                            const std::filesystem::path& shippedFile, Pictures pictures) {
    auto db = std::make_shared<TargetDatabase>();
    db->targets_.resize(recipes.size());
    std::optional<FeaturePack> shipped = shippedFile.empty() ? std::nullopt : FeaturePack::read(shippedFile);
    const std::optional<FeatureCache> cache =
        cacheDir.empty() ? std::nullopt : std::optional<FeatureCache>(cacheDir);
    if (cache) cache->removeStaleTemporaries();
    const auto keyOf = [](const TargetRecipe& r) { return descriptionKey(r); };

    std::vector<std::size_t> missing;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        std::optional<TargetDescription> cached =
            shipped ? shipped->take(recipes[i].name, keyOf(recipes[i])) : std::nullopt;
        if (!cached && cache) cached = cache->load(recipes[i].name, keyOf(recipes[i]));
        if (cached)
            db->targets_[i] = std::move(*cached);
        else
            missing.push_back(i);
    }

    // Pictures not described yet are painted and described side by side, each by itself; a
    // picture is dropped as soon as it is described.
    std::atomic<std::size_t> next{0};
    std::vector<std::exception_ptr> failures(missing.size());
    const auto work = [&] {
        for (std::size_t m = next++; m < missing.size(); m = next++) {
            try {
                const TargetRecipe& recipe = recipes[missing[m]];
                TargetDescription d = describeTarget({recipe.name, recipe.draw()});
                if (cache) cache->store(d, keyOf(recipe));
                db->targets_[missing[m]] = std::move(d);
            } catch (...) {
                failures[m] = std::current_exception();
            }
        }
    };
    const unsigned cores = std::clamp(usableCores(), 1u, kMaxDescribers);
    const std::size_t helpers = missing.size() <= 1 ? 0 : std::min<std::size_t>(missing.size(), cores) - 1;
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    threads.clear();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);

    // A library keeps its pages' best features only (the cache keeps them all).
    const bool library = db->size() > kMaxBookTargets;
    std::vector<cv::Mat> descriptors;
    std::vector<std::span<const cv::Point2f>> points;
    for (TargetDescription& d : db->targets_) {
        // A book's descriptions stay whole (the shipped features are written from them); only the
        // choice reads where a library's features were found.
        if (library) {
            LibraryFeatureChoice::apply(d);
            d.featureOrigins = std::vector<FeatureOrigin>();  // with its memory
        }
        descriptors.push_back(d.descriptors);
        points.push_back(d.featurePoints);
    }
    db->index_.build(descriptors, points);
    // Each target's descriptors are kept once, by the index.
    descriptors.clear();
    for (std::size_t t = 0; t < db->targets_.size(); ++t)
        db->targets_[t].descriptors = db->index_.descriptorsOf(static_cast<int>(t));
    // A library's working images are most of its memory, and a search needs one only for the few
    // candidates it checks by their pictures: they are drawn again when asked for.
    // An image is read back from the cache folder where it is kept there (far quicker than
    // drawing the picture), else made from the picture as it was when described.
    if (pictures == Pictures::Drawn && library) {
        for (std::size_t t = 0; t < recipes.size(); ++t) {
            db->workingAgain_.push_back([cache, key = keyOf(recipes[t]), name = recipes[t].name, draw = recipes[t].draw] {
                std::optional<TargetDescription> kept = cache ? cache->load(name, key) : std::nullopt;
                return kept && !kept->working.empty() ? kept->working : prepare({name, draw()}).working;
            });
            db->targets_[t].working.release();
        }
    }
    return db;
}

cv::Mat TargetDatabase::working(int index) const {
    if (workingAgain_.empty()) return target(index).working;
    return recentWorking_.get(index, workingAgain_.at(static_cast<std::size_t>(index)));
}

std::size_t TargetDatabase::memoryBytes() const {
    std::size_t bytes = index_.memoryBytes() + recentWorking_.memoryBytes();
    for (const TargetDescription& t : targets_) {
        bytes += t.working.total();
        if (!index_.holds(t.descriptors)) bytes += t.descriptors.total();
        bytes += (t.featurePoints.capacity() + t.followPoints.capacity()) * sizeof(cv::Point2f) +
                 t.featureOrigins.capacity() * sizeof(FeatureOrigin) + t.name.capacity();
    }
    return bytes;
}

int TargetDatabase::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace tracking
