#include "tracking/camera/TargetDatabase.h"

#include <cstdint>
#include <cmath>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include <opencv2/imgproc.hpp>

#include "tracking/camera/OrbSettings.h"

namespace tracking {

namespace {

// Bump when describeTarget changes, so old cache files are not read back.
constexpr std::uint32_t kDescriptionVersion = 6;

// Pictures are described at several scales, from a page that fills the camera image down to one
// about a quarter of its height; a camera image is described at its own scale only.
constexpr double kScaleStep = 1.3;
constexpr int kScales = 7;
constexpr int kFeaturesAtFullScale = 450;
constexpr int kMinFeaturesPerScale = 70;
constexpr int kFeaturesPerSlantedView = 200;
constexpr double kSlantSquash = 0.7;

cv::Mat toGrey(const cv::Mat& picture) {
    if (picture.channels() == 1) return picture;
    cv::Mat grey;
    cv::cvtColor(picture, grey, picture.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    return grey;
}

std::uint64_t pictureHash(const cv::Mat& picture) {
    std::uint64_t h = 1469598103934665603ull ^ kDescriptionVersion;
    auto mix = [&h](const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    const int dims[3] = {picture.rows, picture.cols, picture.type()};
    mix(dims, sizeof dims);
    for (int y = 0; y < picture.rows; ++y) mix(picture.ptr(y), picture.cols * picture.elemSize());
    return h;
}

template <class T>
void writeVector(std::ostream& out, const std::vector<T>& v) {
    const std::uint32_t n = static_cast<std::uint32_t>(v.size());
    out.write(reinterpret_cast<const char*>(&n), sizeof n);
    out.write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(n * sizeof(T)));
}

template <class T>
bool readVector(std::istream& in, std::vector<T>& v, std::uint32_t limit) {
    std::uint32_t n = 0;
    if (!in.read(reinterpret_cast<char*>(&n), sizeof n) || n > limit) return false;
    v.resize(n);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(v.data()), static_cast<std::streamsize>(n * sizeof(T))));
}

std::filesystem::path cacheFile(const std::filesystem::path& dir, const TargetPicture& p) {
    std::ostringstream name;
    name << p.name << "-" << std::hex << pictureHash(p.picture) << ".features";
    return dir / name.str();
}

// Reads the features of a description whose name, picture size and working image are already set.
bool readCache(const std::filesystem::path& file, TargetDescription& d) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<cv::Point2f> points, follow;
    std::vector<std::uint8_t> bytes;
    constexpr std::uint32_t kLimit = 1u << 20;
    if (!readVector(in, points, kLimit) || !readVector(in, bytes, kLimit * 32) || !readVector(in, follow, kLimit)) return false;
    if (bytes.size() != points.size() * 32) return false;
    d.featurePoints = std::move(points);
    d.followPoints = std::move(follow);
    d.descriptors = cv::Mat(static_cast<int>(d.featurePoints.size()), 32, CV_8U);
    if (!bytes.empty()) std::memcpy(d.descriptors.data, bytes.data(), bytes.size());
    return true;
}

void writeCache(const std::filesystem::path& file, const TargetDescription& d) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // A name of its own for each writer: test programs running side by side share the cache.
    std::random_device random;
    const std::filesystem::path temp = file.string() + "." + std::to_string(random()) + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return;
        writeVector(out, d.featurePoints);
        const cv::Mat rows = d.descriptors.isContinuous() ? d.descriptors : d.descriptors.clone();
        writeVector(out, std::vector<std::uint8_t>(rows.data, rows.data + rows.total()));
        writeVector(out, d.followPoints);
        if (!out) return;
    }
    std::filesystem::rename(temp, file, ec);  // a cache: failing to keep it only costs time
    if (ec) std::filesystem::remove(temp, ec);
}

TargetDescription prepare(const TargetPicture& p) {
    TargetDescription d;
    d.name = p.name;
    d.pictureSize = p.picture.size();
    d.workingScale = double(TargetDatabase::kWorkingHeight) / std::max(1, p.picture.rows);
    cv::resize(toGrey(p.picture), d.working, cv::Size(), d.workingScale, d.workingScale, cv::INTER_AREA);
    return d;
}

// One view of the picture to describe: its scale, and for views of a page seen at a slant, the
// direction and amount by which the slant squashes it.
struct PictureView {
    double scale;
    double squashDirectionDegrees;
    double squash;  // 1 for a page seen head-on
    int features;
};

std::vector<PictureView> pictureViews() {
    std::vector<PictureView> views;
    double scale = 1.0;
    for (int level = 0; level < kScales; ++level, scale /= kScaleStep) {
        views.push_back({scale, 0, 1, std::max(kMinFeaturesPerScale, static_cast<int>(kFeaturesAtFullScale * scale * scale))});
        // A page at 40 to 55 degrees looks squashed by about cos 45 degrees along the slant;
        // ORB's corners and descriptors do not survive that, so such views are described too.
        for (double direction : {0.0, 45.0, 90.0, 135.0})
            views.push_back({scale, direction, kSlantSquash, std::max(kMinFeaturesPerScale / 2, static_cast<int>(kFeaturesPerSlantedView * scale * scale))});
    }
    return views;
}

void describeFeatures(TargetDescription& d) {
    d.featurePoints.clear();
    std::vector<cv::Mat> descriptorRows;
    for (const PictureView& view : pictureViews()) {
        // working image -> view image: scale, then squash along the slant direction.
        const double a = view.squashDirectionDegrees * CV_PI / 180;
        const cv::Matx22d rot(std::cos(a), -std::sin(a), std::sin(a), std::cos(a));
        // Scaling down is done by area averaging first, so that small views do not alias.
        cv::Mat scaled;
        cv::resize(d.working, scaled, cv::Size(), view.scale, view.scale, cv::INTER_AREA);
        const double sx = double(scaled.cols) / d.working.cols, sy = double(scaled.rows) / d.working.rows;
        const cv::Matx22d linear = rot * cv::Matx22d(1, 0, 0, view.squash) * rot.t();
        // Place the warped page with a margin around it, so that corners near the page's edge
        // can be described too; what the camera sees around a page is unknown, plain grey
        // stands in for it.
        const int pad = OrbSettings::kEdge + 1;
        std::vector<cv::Point2d> box;
        for (const cv::Point2d c : {cv::Point2d(0, 0), cv::Point2d(scaled.cols, 0), cv::Point2d(scaled.cols, scaled.rows), cv::Point2d(0, scaled.rows)})
            box.push_back(cv::Point2d(linear(0, 0) * c.x + linear(0, 1) * c.y, linear(1, 0) * c.x + linear(1, 1) * c.y));
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
        for (const auto& b : box) {
            minX = std::min(minX, b.x);
            minY = std::min(minY, b.y);
            maxX = std::max(maxX, b.x);
            maxY = std::max(maxY, b.y);
        }
        const cv::Matx23d toView(linear(0, 0), linear(0, 1), pad - minX, linear(1, 0), linear(1, 1), pad - minY);
        const cv::Size size(static_cast<int>(std::ceil(maxX - minX)) + 2 * pad, static_cast<int>(std::ceil(maxY - minY)) + 2 * pad);
        cv::Mat warped;
        cv::warpAffine(scaled, warped, toView, size, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(128));
        OrbSettings orb;
        orb.features = view.features;
        orb.levels = 1;
        orb.fastThreshold = 12;
        std::vector<cv::KeyPoint> keypoints;
        cv::Mat descriptors;
        orb.create()->detectAndCompute(warped, cv::noArray(), keypoints, descriptors);
        cv::Matx23d fromView;
        cv::invertAffineTransform(toView, fromView);
        for (const cv::KeyPoint& k : keypoints) {
            const cv::Point2d w(fromView(0, 0) * k.pt.x + fromView(0, 1) * k.pt.y + fromView(0, 2),
                                fromView(1, 0) * k.pt.x + fromView(1, 1) * k.pt.y + fromView(1, 2));
            // Scaled-image pixel centres back to working pixels, then to picture pixels.
            const double wx = (w.x + 0.5) / sx - 0.5, wy = (w.y + 0.5) / sy - 0.5;
            d.featurePoints.push_back(cv::Point2f(static_cast<float>(wx / d.workingScale), static_cast<float>(wy / d.workingScale)));
        }
        descriptorRows.push_back(descriptors);
    }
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

std::shared_ptr<const TargetDatabase> TargetDatabase::build(const std::vector<TargetPicture>& pictures,
                                                            const std::filesystem::path& cacheDir) {
    auto db = std::make_shared<TargetDatabase>();
    for (const TargetPicture& p : pictures) {
        TargetDescription d = prepare(p);
        const std::filesystem::path file = cacheDir.empty() ? std::filesystem::path() : cacheFile(cacheDir, p);
        if (file.empty() || !readCache(file, d)) {
            describeFeatures(d);
            if (!file.empty()) writeCache(file, d);
        }
        db->targets_.push_back(std::move(d));
    }
    std::vector<cv::Mat> descriptors;
    std::vector<std::vector<cv::Point2f>> points;
    for (const TargetDescription& d : db->targets_) {
        descriptors.push_back(d.descriptors);
        points.push_back(d.featurePoints);
    }
    db->index_.build(descriptors, points);
    return db;
}

int TargetDatabase::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace tracking
