/*
 * Judges whether a homography from picture to image pixels describes a real view of a page. Points
 * go through project with a perspective divide; projectCorners builds on it to give the outline,
 * whose shape and size plausiblePage tests and whose share inside the image visibleFraction
 * measures. The other two functions look at pixels: pageSimilarity correlates one small copy of
 * the whole page, cornerAgreement a small patch around each corner. The functions keep no state
 * between calls, and both pixel comparisons take a picture already scaled by workingScale.
 */
#include "tracking/camera/PageGeometry.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

namespace tracking {

namespace {
constexpr int kCompareWidth = 60;
}

// Output keeps the order and count of the input, so callers can pair the two by index.
std::vector<cv::Point2f> project(const cv::Matx33d& h, const std::vector<cv::Point2f>& points) {
    std::vector<cv::Point2f> out;
    out.reserve(points.size());
    for (const cv::Point2f& p : points) {
        const cv::Vec3d v = h * cv::Vec3d(p.x, p.y, 1.0);
        // A point on the horizon has w near 0; the tiny substitute sends it very far away instead
        // of dividing by zero.
        const double w = std::abs(v[2]) < 1e-12 ? 1e-12 : v[2];
        out.emplace_back(static_cast<float>(v[0] / w), static_cast<float>(v[1] / w));
    }
    return out;
}

// The order is top-left, top-right, bottom-right, bottom-left. plausiblePage's turning test and
// pageSimilarity's choice of top and bottom sides rely on it.
PageCorners projectCorners(const cv::Matx33d& h, cv::Size pictureSize) {
    const float w = static_cast<float>(pictureSize.width), ht = static_cast<float>(pictureSize.height);
    const std::vector<cv::Point2f> p = project(h, {{0, 0}, {w, 0}, {w, ht}, {0, ht}});
    return {p[0], p[1], p[2], p[3]};
}

bool plausiblePage(const PageCorners& c, cv::Size imageSize) {
    const double diag = std::hypot(imageSize.width, imageSize.height);
    double area = 0;
    for (int i = 0; i < 4; ++i) {
        const cv::Point2f a = c[static_cast<std::size_t>(i)], b = c[static_cast<std::size_t>((i + 1) % 4)],
                          n = c[static_cast<std::size_t>((i + 2) % 4)];
        // The picture's corners turn clockwise in image coordinates (y down): every cross
        // product of consecutive sides is positive for a page seen from its printed side.
        const double cross = double(b.x - a.x) * (n.y - b.y) - double(b.y - a.y) * (n.x - b.x);
        // This turns down mirrored, concave, self-crossing and collapsed outlines alike.
        if (cross <= 0) return false;
        const double side = cv::norm(b - a);
        // In a 640x480 image the diagonal is 800, so sides from 16 to 4800 pixels pass; a page may
        // reach well beyond the image.
        if (side < 0.02 * diag || side > 6 * diag) return false;
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    // The loop summed the shoelace terms, which come to twice the area.
    area = 0.5 * std::abs(area);
    const double imageArea = double(imageSize.area());
    if (area < 0.004 * imageArea || area > 30 * imageArea) return false;
    // Opposite sides of a page seen at a sane angle differ by well under a factor of eight.
    for (int i = 0; i < 2; ++i) {
        const double s1 = cv::norm(c[static_cast<std::size_t>(i + 1)] - c[static_cast<std::size_t>(i)]);
        const double s2 = cv::norm(c[static_cast<std::size_t>((i + 3) % 4)] - c[static_cast<std::size_t>(i + 2)]);
        if (std::max(s1, s2) > 8 * std::min(s1, s2)) return false;
    }
    return true;
}

double visibleFraction(const PageCorners& c, cv::Size imageSize) {
    std::vector<cv::Point2f> quad(c.begin(), c.end());
    // The quad must be convex for the intersection below; a page of no area is answered here,
    // before the division.
    const double area = cv::contourArea(quad);
    if (area <= 0) return 0;
    std::vector<cv::Point2f> frame{{0, 0}, {float(imageSize.width), 0}, {float(imageSize.width), float(imageSize.height)}, {0, float(imageSize.height)}};
    std::vector<cv::Point2f> inter;
    // The last argument makes a page wholly inside the image, or an image wholly inside the page,
    // count as overlap.
    const float overlap = cv::intersectConvexConvex(quad, frame, inter, true);
    return std::clamp(overlap / area, 0.0, 1.0);
}

// Returns a correlation from about -1 to 1 that ignores overall brightness and contrast, or 0 when
// there is too little to compare.
double pageSimilarity(const cv::Mat& imageGrey, const cv::Mat& pictureWorking, double workingScale,
                      const cv::Matx33d& pictureToImage) {
    const double small = double(kCompareWidth) / pictureWorking.cols;
    const cv::Size size(kCompareWidth, static_cast<int>(std::lround(pictureWorking.rows * small)));
    cv::Mat reference;
    cv::resize(pictureWorking, reference, size, 0, 0, cv::INTER_AREA);
    // Small picture pixel -> picture pixel -> image pixel.
    const double toPicture = 1.0 / (workingScale * small);
    // The offsets line up pixel centres: with toPicture 10, small pixel 0 covers picture pixels 0
    // to 9, whose centre is 4.5.
    cv::Matx33d smallToImage = pictureToImage * cv::Matx33d(toPicture, 0, 0.5 * toPicture - 0.5, 0, toPicture, 0.5 * toPicture - 0.5, 0, 0, 1);
    // Sample from a level of the image pyramid where the page is about twice the compare size,
    // so that sampling does not alias.
    const PageCorners c = projectCorners(pictureToImage, cv::Size(static_cast<int>(pictureWorking.cols / workingScale),
                                                                   static_cast<int>(pictureWorking.rows / workingScale)));
    const double seenWidth = std::max(cv::norm(c[1] - c[0]), cv::norm(c[2] - c[3]));
    cv::Mat level = imageGrey;
    // A page seen 600 pixels wide is halved to 300 and then 150, where it stops, being under 240.
    // Each pass writes to a new Mat, so the caller's image stays untouched.
    for (double w = seenWidth; w > 4.0 * kCompareWidth && level.cols > 32; w /= 2) {
        cv::Mat down;
        cv::pyrDown(level, down);
        level = down;
        // No half-pixel shift here: pyrDown centres its pixel x on pixel 2x of the level above.
        smallToImage = cv::Matx33d(0.5, 0, 0, 0, 0.5, 0, 0, 0, 1) * smallToImage;
    }
    cv::Mat seen, valid;
    // The matrix already leads from destination to source, hence the inverse-map flag.
    cv::warpPerspective(level, seen, smallToImage, size, cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT, 0);
    const cv::Mat ones(level.size(), CV_8U, cv::Scalar(255));
    // Marks the small pixels that land inside the image; nearest sampling keeps the mask at 0 or
    // 255.
    cv::warpPerspective(ones, valid, smallToImage, size, cv::INTER_NEAREST | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT, 0);
    // At 60x84, fewer than 1008 of the 5040 pixels in view is too little evidence.
    if (cv::countNonZero(valid) < size.area() / 5) return 0;
    cv::Mat a, b;
    reference.convertTo(a, CV_32F);
    seen.convertTo(b, CV_32F);
    cv::GaussianBlur(a, a, {3, 3}, 0.8);
    cv::GaussianBlur(b, b, {3, 3}, 0.8);
    cv::Scalar ma, sa, mb, sb;
    cv::meanStdDev(a, ma, sa, valid);
    cv::meanStdDev(b, mb, sb, valid);
    // A flat side has no pattern to correlate and would make the division below blow up.
    if (sa[0] < 1e-3 || sb[0] < 1e-3) return 0;
    cv::Mat prod = (a - ma[0]).mul(b - mb[0]);
    return cv::mean(prod, valid)[0] / (sa[0] * sb[0]);
}

// Counts how many corners look alike in image and picture. Each is judged on its own patch, so
// uneven lighting across the page matters little. The homography must be invertible.
CornerAgreement cornerAgreement(const cv::Mat& imageGrey, const cv::Mat& pictureWorking, double workingScale,
                                const std::vector<cv::Point2f>& corners, const cv::Matx33d& pictureToImage,
                                double minCorrelation) {
    constexpr int kHalf = 5, kSide = 2 * kHalf + 1, kArea = kSide * kSide;
    CornerAgreement result;
    const std::vector<cv::Point2f> placed = project(pictureToImage, corners);
    // The margin of 6 keeps the 11x11 patch and its interpolation neighbours within the image.
    const cv::Rect2f inside(kHalf + 1.f, kHalf + 1.f, static_cast<float>(imageGrey.cols - 2 * kHalf - 2),
                            static_cast<float>(imageGrey.rows - 2 * kHalf - 2));
    std::vector<cv::Point2f> centres;
    for (const cv::Point2f& p : placed)
        if (inside.contains(p)) centres.push_back(p);
    // Corners falling outside the image are not held against the page.
    result.tried = static_cast<int>(centres.size());
    if (centres.empty()) return result;
    // One row of samples per corner: the image around where the corner lands, and the picture's
    // working image at the same places seen back through the homography.
    const cv::Matx33d imageToWorking =
        cv::Matx33d(workingScale, 0, 0.5 * workingScale - 0.5, 0, workingScale, 0.5 * workingScale - 0.5, 0, 0, 1) *
        pictureToImage.inv();
    // Laying each patch out as a row of 121 samples lets a single remap call per image fetch them
    // all.
    cv::Mat imageMap(result.tried, kArea, CV_32FC2), workingMap(result.tried, kArea, CV_32FC2);
    for (int i = 0; i < result.tried; ++i) {
        auto* image = imageMap.ptr<cv::Point2f>(i);
        auto* working = workingMap.ptr<cv::Point2f>(i);
        for (int dy = -kHalf; dy <= kHalf; ++dy)
            for (int dx = -kHalf; dx <= kHalf; ++dx, ++image, ++working) {
                *image = centres[static_cast<std::size_t>(i)] + cv::Point2f(static_cast<float>(dx), static_cast<float>(dy));
                const cv::Vec3d v = imageToWorking * cv::Vec3d(image->x, image->y, 1.0);
                const double w = std::abs(v[2]) < 1e-12 ? 1e-12 : v[2];
                *working = cv::Point2f(static_cast<float>(v[0] / w), static_cast<float>(v[1] / w));
            }
    }
    cv::Mat seen, drawn;
    cv::remap(imageGrey, seen, imageMap, cv::noArray(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    cv::remap(pictureWorking, drawn, workingMap, cv::noArray(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    for (int i = 0; i < result.tried; ++i) {
        const uchar* a = seen.ptr<uchar>(i);
        const uchar* b = drawn.ptr<uchar>(i);
        double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
        for (int k = 0; k < kArea; ++k) {
            sa += a[k];
            sb += b[k];
            saa += double(a[k]) * a[k];
            sbb += double(b[k]) * b[k];
            sab += double(a[k]) * b[k];
        }
        // These are sums over the patch, 121 times the variance and covariance, so the check below
        // asks for a variance of at least 1.
        const double va = saa - sa * sa / kArea, vb = sbb - sb * sb / kArea, cov = sab - sa * sb / kArea;
        // A flat neighbourhood in either agrees with nothing.
        if (va < kArea || vb < kArea) continue;
        // Same as correlation >= minCorrelation, without a division.
        if (cov >= minCorrelation * std::sqrt(va * vb)) ++result.agreeing;
    }
    return result;
}

}  // namespace tracking
