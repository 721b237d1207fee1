#include "tracking/camera/PageGeometry.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

namespace tracking {

namespace {
constexpr int kCompareWidth = 60;
}

std::vector<cv::Point2f> project(const cv::Matx33d& h, const std::vector<cv::Point2f>& points) {
    std::vector<cv::Point2f> out;
    out.reserve(points.size());
    for (const cv::Point2f& p : points) {
        const cv::Vec3d v = h * cv::Vec3d(p.x, p.y, 1.0);
        const double w = std::abs(v[2]) < 1e-12 ? 1e-12 : v[2];
        out.emplace_back(static_cast<float>(v[0] / w), static_cast<float>(v[1] / w));
    }
    return out;
}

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
        if (cross <= 0) return false;
        const double side = cv::norm(b - a);
        if (side < 0.02 * diag || side > 6 * diag) return false;
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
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
    const double area = cv::contourArea(quad);
    if (area <= 0) return 0;
    std::vector<cv::Point2f> frame{{0, 0}, {float(imageSize.width), 0}, {float(imageSize.width), float(imageSize.height)}, {0, float(imageSize.height)}};
    std::vector<cv::Point2f> inter;
    const float overlap = cv::intersectConvexConvex(quad, frame, inter, true);
    return std::clamp(overlap / area, 0.0, 1.0);
}

double pageSimilarity(const cv::Mat& imageGrey, const cv::Mat& pictureWorking, double workingScale,
                      const cv::Matx33d& pictureToImage) {
    const double small = double(kCompareWidth) / pictureWorking.cols;
    const cv::Size size(kCompareWidth, static_cast<int>(std::lround(pictureWorking.rows * small)));
    cv::Mat reference;
    cv::resize(pictureWorking, reference, size, 0, 0, cv::INTER_AREA);
    // Small picture pixel -> picture pixel -> image pixel.
    const double toPicture = 1.0 / (workingScale * small);
    cv::Matx33d smallToImage = pictureToImage * cv::Matx33d(toPicture, 0, 0.5 * toPicture - 0.5, 0, toPicture, 0.5 * toPicture - 0.5, 0, 0, 1);
    // Sample from a level of the image pyramid where the page is about twice the compare size,
    // so that sampling does not alias.
    const PageCorners c = projectCorners(pictureToImage, cv::Size(static_cast<int>(pictureWorking.cols / workingScale),
                                                                   static_cast<int>(pictureWorking.rows / workingScale)));
    const double seenWidth = std::max(cv::norm(c[1] - c[0]), cv::norm(c[2] - c[3]));
    cv::Mat level = imageGrey;
    for (double w = seenWidth; w > 4.0 * kCompareWidth && level.cols > 32; w /= 2) {
        cv::Mat down;
        cv::pyrDown(level, down);
        level = down;
        smallToImage = cv::Matx33d(0.5, 0, 0, 0, 0.5, 0, 0, 0, 1) * smallToImage;
    }
    cv::Mat seen, valid;
    cv::warpPerspective(level, seen, smallToImage, size, cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT, 0);
    const cv::Mat ones(level.size(), CV_8U, cv::Scalar(255));
    cv::warpPerspective(ones, valid, smallToImage, size, cv::INTER_NEAREST | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT, 0);
    if (cv::countNonZero(valid) < size.area() / 5) return 0;
    cv::Mat a, b;
    reference.convertTo(a, CV_32F);
    seen.convertTo(b, CV_32F);
    cv::GaussianBlur(a, a, {3, 3}, 0.8);
    cv::GaussianBlur(b, b, {3, 3}, 0.8);
    cv::Scalar ma, sa, mb, sb;
    cv::meanStdDev(a, ma, sa, valid);
    cv::meanStdDev(b, mb, sb, valid);
    if (sa[0] < 1e-3 || sb[0] < 1e-3) return 0;
    cv::Mat prod = (a - ma[0]).mul(b - mb[0]);
    return cv::mean(prod, valid)[0] / (sa[0] * sb[0]);
}

}  // namespace tracking
