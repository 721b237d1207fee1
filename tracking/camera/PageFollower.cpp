#include "tracking/camera/PageFollower.h"

#include <algorithm>
#include <cmath>

#include <opencv2/calib3d.hpp>
#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/video/tracking.hpp>

#include "tracking/camera/PageGeometry.h"

namespace tracking {

namespace {
const cv::Size kWindow(11, 11);
constexpr int kLevels = 3;
// Mean grey-level difference over a followed patch above which the patch is not the same corner
// any more (the page was swapped, covered or blurred beyond use).
constexpr float kMaxPatchError = 28.f;

constexpr int kTile = 8;

// A pixel index reflected about the edges as the optical flow's own derivatives are (-1 -> 1).
int reflected(int i, int size) {
    if (size == 1) return 0;
    return i < 0 ? -i : i >= size ? 2 * size - 2 - i : i;
}
}  // namespace

PageFollower::PageFollower(std::shared_ptr<const TargetDatabase> database, FollowerSettings settings)
    : database_(std::move(database)), settings_(settings) {}

void PageFollower::start(const cv::Mat& grey, int target, const cv::Matx33d& pictureToImage) {
    target_ = target;
    last_ = pictureToImage;
    cv::buildOpticalFlowPyramid(grey, previousPyramid_, kWindow, kLevels, false);
}

void PageFollower::flowDerivatives(const cv::Mat& image, const cv::Rect& area, cv::Mat& derivative) {
    CV_Assert(image.type() == CV_8UC1 && derivative.type() == CV_16SC2 && derivative.size() == image.size() &&
              (area & cv::Rect(0, 0, image.cols, image.rows)) == area);
    for (int y = area.y; y < area.y + area.height; ++y) {
        const uchar* above = image.ptr<uchar>(reflected(y - 1, image.rows));
        const uchar* row = image.ptr<uchar>(y);
        const uchar* below = image.ptr<uchar>(reflected(y + 1, image.rows));
        short* d = derivative.ptr<short>(y);
        const auto one = [&](int x) {
            const int l = reflected(x - 1, image.cols), r = reflected(x + 1, image.cols);
            const int left = 3 * (above[l] + below[l]) + 10 * row[l];
            const int right = 3 * (above[r] + below[r]) + 10 * row[r];
            d[2 * x] = static_cast<short>(right - left);
            d[2 * x + 1] = static_cast<short>(3 * ((below[l] - above[l]) + (below[r] - above[r])) + 10 * (below[x] - above[x]));
        };
        int x = area.x;
        const int end = area.x + area.width;
        if (x == 0 && end > 0) one(x++);  // the first column reflects
#if CV_SIMD128
        const cv::v_int16x8 three = cv::v_setall_s16(3), ten = cv::v_setall_s16(10);
        const auto at = [](const uchar* p) { return cv::v_reinterpret_as_s16(cv::v_load_expand(p)); };
        for (; x + 8 <= end && x + 9 <= image.cols; x += 8) {
            const cv::v_int16x8 al = at(above + x - 1), ar = at(above + x + 1), bl = at(below + x - 1), br = at(below + x + 1);
            const cv::v_int16x8 left = three * (al + bl) + ten * at(row + x - 1);
            const cv::v_int16x8 right = three * (ar + br) + ten * at(row + x + 1);
            const cv::v_int16x8 dy = three * ((bl - al) + (br - ar)) + ten * (at(below + x) - at(above + x));
            cv::v_store_interleave(d + 2 * x, right - left, dy);
        }
#endif
        for (; x < end; ++x) one(x);
    }
}

// The optical flow needs the previous image's derivatives only under the windows around the
// points it follows; left to itself it computes them over every level of the pyramid. They are
// computed here in the tiles those windows touch, with the same Scharr kernel and reflected
// edges, so the flow comes out the same.
void PageFollower::withDerivatives(const std::vector<cv::Point2f>& points) {
    const int half = kWindow.width / 2;
    withDerivatives_.clear();
    derivatives_.resize(pyramid_.size());
    for (std::size_t level = 0; level < pyramid_.size(); ++level) {
        const cv::Mat& image = pyramid_[level];
        // The flow reads zeros in the border around the image; inside it reads only what the
        // windows' tiles hold, so what earlier images left elsewhere does no harm.
        cv::Mat& buffer = derivatives_[level];
        const cv::Size bordered(image.cols + 2 * kWindow.width, image.rows + 2 * kWindow.height);
        if (buffer.size() != bordered) buffer = cv::Mat::zeros(bordered, CV_16SC2);
        cv::Mat derivative = buffer(cv::Rect(kWindow.width, kWindow.height, image.cols, image.rows));
        const int tileCols = (image.cols + kTile - 1) / kTile, tileRows = (image.rows + kTile - 1) / kTile;
        tiles_.assign(static_cast<std::size_t>(tileCols * tileRows), 0);
        const float scale = 1.f / static_cast<float>(1 << level);
        for (const cv::Point2f& p : points) {
            // The window's top-left pixel and one more on each side than it reads.
            const int x0 = static_cast<int>(std::floor(p.x * scale)) - half - 1, y0 = static_cast<int>(std::floor(p.y * scale)) - half - 1;
            const cv::Rect window = cv::Rect(x0, y0, kWindow.width + 3, kWindow.height + 3) & cv::Rect(0, 0, image.cols, image.rows);
            if (window.empty()) continue;
            for (int ty = window.y / kTile; ty <= (window.y + window.height - 1) / kTile; ++ty)
                for (int tx = window.x / kTile; tx <= (window.x + window.width - 1) / kTile; ++tx)
                    tiles_[static_cast<std::size_t>(ty * tileCols + tx)] = 1;
        }
        // Each run of neighbouring tiles in a row of tiles is done in one go.
        for (int ty = 0; ty < tileRows; ++ty)
            for (int tx = 0; tx < tileCols;) {
                const unsigned char* row = tiles_.data() + ty * tileCols;
                if (!row[tx]) {
                    ++tx;
                    continue;
                }
                int end = tx;
                while (end < tileCols && row[end]) ++end;
                const cv::Rect run(tx * kTile, ty * kTile, (end - tx) * kTile, kTile);
                flowDerivatives(image, run & cv::Rect(0, 0, image.cols, image.rows), derivative);
                tx = end;
            }
        withDerivatives_.push_back(image);
        withDerivatives_.push_back(derivative);
    }
}

FollowResult PageFollower::follow(const cv::Mat& grey) {
    FollowResult result;
    result.pictureToImage = last_;
    if (target_ < 0) return result;
    // A source whose images change size (a folder of photos) cannot be followed across the
    // change; the page is searched for again.
    if (previousPyramid_.empty() || previousPyramid_.front().size() != grey.size()) {
        target_ = -1;
        return result;
    }
    const TargetDescription& t = database_->target(target_);

    // The corners that lie well inside the previous image.
    const std::vector<cv::Point2f> placed = project(last_, t.followPoints);
    std::vector<cv::Point2f> from, picture;
    const cv::Rect2f inside(8.f, 8.f, static_cast<float>(grey.cols - 16), static_cast<float>(grey.rows - 16));
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (inside.contains(placed[i])) {
            from.push_back(placed[i]);
            picture.push_back(t.followPoints[i]);
        }
    cv::buildOpticalFlowPyramid(grey, pyramid_, kWindow, kLevels, false);
    std::swap(previousPyramid_, pyramid_);  // previousPyramid_ now holds this image
    if (static_cast<int>(from.size()) < settings_.minInliers) return result;

    std::vector<cv::Point2f> to;
    std::vector<unsigned char> status;
    std::vector<float> error;
    withDerivatives(from);
    cv::calcOpticalFlowPyrLK(withDerivatives_, previousPyramid_, from, to, status, error, kWindow, kLevels,
                             cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 10, 0.03));
    std::vector<cv::Point2f> src, dst;
    for (std::size_t i = 0; i < to.size(); ++i)
        if (status[i] && error[i] < kMaxPatchError) {
            src.push_back(picture[i]);
            dst.push_back(to[i]);
        }
    if (static_cast<int>(src.size()) < settings_.minInliers) return result;
    std::vector<unsigned char> mask;
    const cv::Mat h = cv::findHomography(src, dst, cv::RANSAC, 2.5, mask, 200, 0.995);
    if (h.empty()) return result;
    const cv::Matx33d next(h);
    result.inliers = cv::countNonZero(mask);
    if (result.inliers < settings_.minInliers || !plausiblePage(projectCorners(next, t.pictureSize), grey.size())) return result;
    last_ = next;
    result.pictureToImage = next;
    const bool good = result.inliers >= settings_.goodInliers && result.inliers >= settings_.goodRatio * static_cast<double>(from.size());
    result.quality = good ? FollowQuality::Good : FollowQuality::Poor;
    return result;
}

}  // namespace tracking
