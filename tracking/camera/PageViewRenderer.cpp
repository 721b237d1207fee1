#include "tracking/camera/PageViewRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <opencv2/calib3d.hpp>
#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

namespace tracking {

namespace {

constexpr int kDeskPixels = 1200;
constexpr double kDeskWidth = 4.0;  // page widths

cv::Scalar randomColour(cv::RNG& rng) {
    return {static_cast<double>(rng.uniform(0, 256)), static_cast<double>(rng.uniform(0, 256)),
            static_cast<double>(rng.uniform(0, 256))};
}

// A wooden desk with a few things lying about: strokes, notes and scribbles that are not pages,
// so that the tracker meets corners it must not mistake for a page.
cv::Mat makeDesk(std::uint64_t seed) {
    cv::RNG rng(seed);
    cv::Mat desk(kDeskPixels, kDeskPixels, CV_8UC3);
    const double phase = rng.uniform(0.0, 6.28);
    // The grain is sin(across(x) + along(y)); split by the angle sum, it costs two sines per row
    // and column instead of three per pixel.
    std::vector<double> sinAcross(static_cast<std::size_t>(desk.cols)), cosAcross(sinAcross.size());
    for (int x = 0; x < desk.cols; ++x) {
        const double across = 3 * std::sin(x * 0.004 + phase);
        sinAcross[static_cast<std::size_t>(x)] = std::sin(across);
        cosAcross[static_cast<std::size_t>(x)] = std::cos(across);
    }
    for (int y = 0; y < desk.rows; ++y) {
        const double along = y * 0.05 + std::sin(y * 0.013) * 2;
        const double sinAlong = std::sin(along), cosAlong = std::cos(along);
        auto* row = desk.ptr<cv::Vec3b>(y);
        for (int x = 0; x < desk.cols; ++x) {
            const std::size_t i = static_cast<std::size_t>(x);
            const double grain = sinAcross[i] * cosAlong + cosAcross[i] * sinAlong;
            const double v = 0.5 + 0.25 * grain;
            row[x] = cv::Vec3b(static_cast<uchar>(40 + 40 * v), static_cast<uchar>(80 + 60 * v),
                               static_cast<uchar>(120 + 80 * v));
        }
    }
    for (int i = 0; i < 14; ++i) {
        // One draw a statement, in a fixed order: which of a call's arguments is worked out first
        // is the compiler's choice, and the desk must be the same in every build (the browser's too).
        const int y = rng.uniform(0, desk.rows);
        const cv::Point c(rng.uniform(0, desk.cols), y);
        switch (rng.uniform(0, 4)) {
            case 0: {
                const int thickness = rng.uniform(4, 14);
                const cv::Scalar colour = randomColour(rng);
                const int dy = rng.uniform(-200, 200);
                cv::line(desk, c, c + cv::Point(rng.uniform(-200, 200), dy), colour, thickness, cv::LINE_AA);
                break;
            }
            case 1: {
                const auto angle = static_cast<float>(rng.uniform(0, 90));
                const auto height = static_cast<float>(rng.uniform(60, 160));
                const cv::RotatedRect note(c, cv::Size2f(static_cast<float>(rng.uniform(60, 160)), height), angle);
                cv::Point2f p[4];
                note.points(p);
                std::vector<cv::Point> q(p, p + 4);
                cv::fillConvexPoly(desk, q, randomColour(rng), cv::LINE_AA);
                for (int l = 0; l < 3; ++l)
                    cv::line(desk, q[0] + (q[3] - q[0]) * (l + 1) / 4, q[1] + (q[2] - q[1]) * (l + 1) / 4,
                             {60, 60, 60}, 2, cv::LINE_AA);
                break;
            }
            case 2:
                cv::putText(desk, "shopping: milk, eggs", c, cv::FONT_HERSHEY_SCRIPT_SIMPLEX, 1.2,
                            {50, 40, 40}, 2, cv::LINE_AA);
                break;
            default: {
                const int thickness = rng.uniform(3, 10);
                const cv::Scalar colour = randomColour(rng);
                cv::circle(desk, c, rng.uniform(20, 70), colour, thickness, cv::LINE_AA);
            }
        }
    }
    return desk;
}

cv::Matx33d rotationFor(const CameraShot& shot) {
    const double tilt = shot.tiltDegrees * CV_PI / 180, dir = shot.tiltDirectionDegrees * CV_PI / 180;
    cv::Matx31d tiltVec(std::cos(dir) * tilt, std::sin(dir) * tilt, 0),
        rollVec(0, 0, shot.rollDegrees * CV_PI / 180);
    cv::Matx33d tiltR, rollR;
    cv::Rodrigues(tiltVec, tiltR);
    cv::Rodrigues(rollVec, rollR);
    return rollR * tiltR;
}

// Lights the leading whole vectors of a BGR row: value * gain + light + noiseScale * noise, rounded
// to nearest even and saturated, as cv::saturate_cast<uchar> does one value at a time. Returns
// the number of pixels done; the caller finishes the row.
int lightColourRun(uchar* row, const float* light, const float* noise, float noiseScale, float gain, int width) {
    int x = 0;
#if CV_SIMD
    constexpr int kStep = cv::v_uint8::nlanes;
    constexpr int kQuarter = cv::v_float32::nlanes;
    const cv::v_float32 vGain = cv::vx_setall_f32(gain), vScale = cv::vx_setall_f32(noiseScale);
    const auto lit = [&vGain](const cv::v_uint8& values, const cv::v_float32 (&l)[4]) {
        cv::v_uint16 low, high;
        cv::v_expand(values, low, high);
        cv::v_uint32 q[4];
        cv::v_expand(low, q[0], q[1]);
        cv::v_expand(high, q[2], q[3]);
        cv::v_int32 r[4];
        for (int k = 0; k < 4; ++k)
            r[k] = cv::v_round(cv::v_cvt_f32(cv::v_reinterpret_as_s32(q[k])) * vGain + l[k]);
        return cv::v_pack_u(cv::v_pack(r[0], r[1]), cv::v_pack(r[2], r[3]));
    };
    for (; x + kStep <= width; x += kStep) {
        cv::v_float32 l[4];
        for (int k = 0; k < 4; ++k) {
            l[k] = cv::vx_load(light + x + k * kQuarter);
            if (noise) l[k] = l[k] + vScale * cv::vx_load(noise + x + k * kQuarter);
        }
        cv::v_uint8 b, g, r;
        cv::v_load_deinterleave(row + 3 * x, b, g, r);
        cv::v_store_interleave(row + 3 * x, lit(b, l), lit(g, l), lit(r, l));
    }
#else
    (void)row, (void)light, (void)noise, (void)noiseScale, (void)gain, (void)width;
#endif
    return x;
}

#if CV_SIMD
// The byte-wise mean of two vectors, rounded up: (a | b) - ((a ^ b) >> 1), the shift made on
// 16-bit lanes with the bit that crosses between bytes masked off.
cv::v_uint8 meanUp(const cv::v_uint8& a, const cv::v_uint8& b) {
    const cv::v_uint8 halfDifference =
        cv::v_reinterpret_as_u8(cv::v_reinterpret_as_u16(a ^ b) >> 1) & cv::vx_setall_u8(0x7f);
    return (a | b) - halfDifference;
}
#endif

// Doubles one BGR row: pixel i goes to 2i, and 2i + 1 takes the mean of pixels i and i + 1 (the
// last pixel repeats), rounded up as meanUp does. `width` is the source's, `targetWidth`
// 2 * width or one less.
void doubleRow(const uchar* source, int width, uchar* target, int targetWidth) {
    int i = 0;
#if CV_SIMD
    constexpr int kStep = cv::v_uint8::nlanes;
    for (; i + kStep < width && 2 * (i + kStep) <= targetWidth; i += kStep) {
        cv::v_uint8 b, g, r, nextB, nextG, nextR;
        cv::v_load_deinterleave(source + 3 * i, b, g, r);
        cv::v_load_deinterleave(source + 3 * (i + 1), nextB, nextG, nextR);
        cv::v_uint8 b0, b1, g0, g1, r0, r1;
        cv::v_zip(b, meanUp(b, nextB), b0, b1);
        cv::v_zip(g, meanUp(g, nextG), g0, g1);
        cv::v_zip(r, meanUp(r, nextR), r0, r1);
        cv::v_store_interleave(target + 6 * i, b0, g0, r0);
        cv::v_store_interleave(target + 6 * i + 3 * kStep, b1, g1, r1);
    }
#endif
    for (; i < width && 2 * i < targetWidth; ++i) {
        const uchar* p = source + 3 * i;
        const uchar* next = source + 3 * std::min(i + 1, width - 1);
        uchar* q = target + 6 * i;
        for (int c = 0; c < 3; ++c) {
            q[c] = p[c];
            if (2 * i + 1 < targetWidth) q[3 + c] = static_cast<uchar>((p[c] + next[c] + 1) >> 1);
        }
    }
}

// The byte-wise mean of two rows, rounded up.
void meanRow(const uchar* a, const uchar* b, uchar* target, int bytes) {
    int i = 0;
#if CV_SIMD
    constexpr int kStep = cv::v_uint8::nlanes;
    for (; i + kStep <= bytes; i += kStep) cv::v_store(target + i, meanUp(cv::vx_load(a + i), cv::vx_load(b + i)));
#endif
    for (; i < bytes; ++i) target[i] = static_cast<uchar>((a[i] + b[i] + 1) >> 1);
}

}  // namespace

CameraShot CameraShot::random(cv::RNG& rng, cv::Size imageSize, double maxTiltDegrees, double minFill,
                              double maxFill) {
    CameraShot s;
    s.imageSize = imageSize;
    s.fill = rng.uniform(minFill, maxFill);
    s.tiltDegrees = maxTiltDegrees * std::sqrt(rng.uniform(0.0, 1.0));
    s.tiltDirectionDegrees = rng.uniform(0.0, 360.0);
    s.rollDegrees = rng.uniform(-30.0, 30.0);
    s.shift = {rng.uniform(-1.0, 1.0), rng.uniform(-1.0, 1.0)};
    const double scale = imageSize.height / 480.0;
    if (rng.uniform(0, 3) == 0) s.blurSigma = rng.uniform(0.5, 1.8) * scale;
    if (rng.uniform(0, 3) == 0) {
        s.motionBlur = rng.uniform(2.0, 7.0) * scale;
        s.motionAngleDegrees = rng.uniform(0.0, 180.0);
    }
    s.noise = rng.uniform(0.0, 8.0);
    s.gain = rng.uniform(0.55, 1.25);
    s.offset = rng.uniform(-25.0, 25.0);
    s.gradient = rng.uniform(-60.0, 60.0);
    return s;
}

PageViewRenderer::PageViewRenderer(std::uint64_t seed) : desk_(makeDesk(seed)) {}

int PageViewRenderer::addPicture(const cv::Mat& picture) {
    pyramids_.emplace_back();
    replacePicture(pictureCount() - 1, picture);
    return pictureCount() - 1;
}

void PageViewRenderer::replacePicture(int index, const cv::Mat& picture) {
    // The picture itself is shared, not copied: pictures are never changed once drawn.
    std::vector<cv::Mat> levels{picture};
    while (levels.back().cols > 48) {
        cv::Mat down;
        cv::pyrDown(levels.back(), down);
        levels.push_back(down);
    }
    pyramids_.at(static_cast<std::size_t>(index)) = std::move(levels);
}

cv::Size PageViewRenderer::pictureSize(int index) const {
    return pyramids_.at(static_cast<std::size_t>(index)).front().size();
}

bool PageViewRenderer::liesInFront(const cv::Matx33d& h, cv::Size size) {
    const double w = size.width, ht = size.height;
    return std::min({h(2, 2), h(2, 0) * w + h(2, 2), h(2, 0) * w + h(2, 1) * ht + h(2, 2),
                     h(2, 1) * ht + h(2, 2)}) > 0;
}

cv::Matx33d PageViewRenderer::pictureToPlane(cv::Size size) {
    const double s = 1.0 / size.width;
    return {s, 0, -0.5, 0, s, -0.5 * size.height * s, 0, 0, 1};
}

cv::Matx33d PageViewRenderer::planeToImage(const CameraIntrinsics& k, const cv::Matx33d& r,
                                           const cv::Vec3d& t) {
    const cv::Matx33d rt(r(0, 0), r(0, 1), t[0], r(1, 0), r(1, 1), t[1], r(2, 0), r(2, 1), t[2]);
    return k.matrix() * rt;
}

cv::Matx33d PageViewRenderer::viewHomography(const CameraShot& shot, cv::Size pictureSize) const {
    const CameraIntrinsics k = CameraIntrinsics::fromFieldOfView(shot.imageSize);
    const cv::Matx33d r = rotationFor(shot);
    const cv::Matx33d toPlane = pictureToPlane(pictureSize);
    double distance = 2.0;
    cv::Matx33d h;
    cv::Rect2f box;
    for (int i = 0; i < 6; ++i) {
        h = planeToImage(k, r, {0, 0, distance}) * toPlane;
        const PageCorners c = projectCorners(h, pictureSize);
        box = cv::boundingRect(std::vector<cv::Point2f>(c.begin(), c.end()));
        const double fill = std::max(box.width / shot.imageSize.width, box.height / shot.imageSize.height);
        distance *= fill / shot.fill;
    }
    const double slackX = shot.imageSize.width - box.width, slackY = shot.imageSize.height - box.height;
    const double dx =
        shot.imageSize.width / 2.0 - (box.x + box.width / 2) + shot.shift.x * std::max(0.0, slackX) / 2;
    const double dy =
        shot.imageSize.height / 2.0 - (box.y + box.height / 2) + shot.shift.y * std::max(0.0, slackY) / 2;
    return cv::Matx33d(1, 0, dx, 0, 1, dy, 0, 0, 1) * h;
}

cv::Matx33d PageViewRenderer::deskToImage(const cv::Matx33d& planeToImage) {
    const double s = kDeskWidth / kDeskPixels;
    return planeToImage * cv::Matx33d(s, 0, -kDeskWidth / 2, 0, s, -kDeskWidth / 2, 0, 0, 1);
}

void PageViewRenderer::drawDesk(cv::Mat& image, const cv::Matx33d& planeToImage) const {
    cv::warpPerspective(desk_, image, deskToImage(planeToImage), image.size(), cv::INTER_LINEAR,
                        cv::BORDER_REFLECT);
}

void PageViewRenderer::drawSoftDesk(cv::Mat& image, const cv::Matx33d& planeToImage,
                                    std::vector<cv::Mat>& levels) {
    // Each pyramid step down puts desk pixel 2j on pixel j; each step up puts pixel i on 2i.
    if (softDesk_.empty()) {
        softDesk_ = desk_;
        for (int i = 0; i < kSoftDeskSteps; ++i) cv::pyrDown(softDesk_, softDesk_);
    }
    const double scale = 1 << kSoftDeskSteps;
    levels.resize(kSoftDeskSteps);
    cv::Size size = image.size();
    for (cv::Mat& level : levels) {
        size = {(size.width + 1) / 2, (size.height + 1) / 2};
        level.create(size, image.type());
    }
    const cv::Matx33d softToImage = cv::Matx33d(1 / scale, 0, 0, 0, 1 / scale, 0, 0, 0, 1) *
                                    deskToImage(planeToImage) * cv::Matx33d(scale, 0, 0, 0, scale, 0, 0, 0, 1);
    cv::warpPerspective(softDesk_, levels.back(), softToImage, levels.back().size(), cv::INTER_LINEAR,
                        cv::BORDER_REFLECT);
    for (std::size_t i = levels.size() - 1; i > 0; --i) cv::pyrUp(levels[i], levels[i - 1], levels[i - 1].size());
    // The last step, the whole image, is a plain doubling: pyrUp's extra smoothing cost more than
    // the rest of the desk and is not seen on a desk this much out of focus.
    doubleSize(levels.front(), image);
}

void PageViewRenderer::doubleSize(const cv::Mat& source, cv::Mat& target) {
    CV_Assert(source.type() == CV_8UC3 && target.type() == CV_8UC3 && !source.empty() &&
              (target.cols + 1) / 2 == source.cols && (target.rows + 1) / 2 == source.rows);
    // Even rows are the doubled source rows; odd rows the mean of the even rows either side (the
    // last repeats). Each odd row is made once the even row after it is.
    const int bytes = 3 * target.cols;
    for (int y = 0; y < source.rows; ++y) {
        doubleRow(source.ptr<uchar>(y), source.cols, target.ptr<uchar>(2 * y), target.cols);
        if (y > 0) meanRow(target.ptr<uchar>(2 * y - 2), target.ptr<uchar>(2 * y), target.ptr<uchar>(2 * y - 1), bytes);
    }
    if (target.rows % 2 == 0) target.row(target.rows - 2).copyTo(target.row(target.rows - 1));
}

void PageViewRenderer::drawPicture(cv::Mat& image, int picture, const cv::Matx33d& pictureToImage) const {
    const auto& levels = pyramids_.at(static_cast<std::size_t>(picture));
    const PageCorners c = projectCorners(pictureToImage, levels.front().size());
    const double seenWidth = std::max({cv::norm(c[1] - c[0]), cv::norm(c[2] - c[3]), 1.0});
    std::size_t level = 0;
    double factor = 1;
    while (level + 1 < levels.size() && levels.front().cols / (factor * 2) >= seenWidth) {
        ++level;
        factor *= 2;
    }
    const cv::Mat& source = levels[level];
    const double fx = double(levels.front().cols) / source.cols,
                 fy = double(levels.front().rows) / source.rows;
    const cv::Matx33d levelToPicture(fx, 0, 0.5 * fx - 0.5, 0, fy, 0.5 * fy - 0.5, 0, 0, 1);
    // Only the part of the image the page covers is drawn (when the page lies wholly in front of
    // the camera, its corners bound it).
    cv::Rect area(0, 0, image.cols, image.rows);
    if (liesInFront(pictureToImage, levels.front().size())) {
        std::vector<cv::Point2f> corners(c.begin(), c.end());
        area &= cv::boundingRect(corners) + cv::Size(2, 2) - cv::Point(1, 1);
        if (area.empty()) return;
    }
    cv::Mat part = image(area);
    const cv::Matx33d toArea(1, 0, -area.x, 0, 1, -area.y, 0, 0, 1);
    cv::warpPerspective(source, part, toArea * pictureToImage * levelToPicture, area.size(), cv::INTER_LINEAR,
                        cv::BORDER_TRANSPARENT);
}

void PageViewRenderer::applyBlur(cv::Mat& image, const CameraShot& shot) {
    if (shot.blurSigma > 0.1) cv::GaussianBlur(image, image, {0, 0}, shot.blurSigma);
    if (shot.motionBlur >= 1.5) {
        const int size = static_cast<int>(std::ceil(shot.motionBlur)) | 1;
        cv::Mat kernel = cv::Mat::zeros(size, size, CV_32F);
        const double a = shot.motionAngleDegrees * CV_PI / 180;
        const cv::Point2d c(size / 2.0, size / 2.0),
            d(std::cos(a) * shot.motionBlur / 2, std::sin(a) * shot.motionBlur / 2);
        cv::line(kernel, c - d, c + d, cv::Scalar(1), 1, cv::LINE_AA);
        kernel /= cv::sum(kernel)[0];
        cv::filter2D(image, image, -1, kernel);
    }
}

// Exposure, uneven light and sensor noise (the same in every channel) in one pass over the
// image, in place: no float copies of the picture. `noiseRow(y)` gives row y's noise (times
// `noiseScale`), or null for none. Colour images take sixteen pixels a step in vector registers;
// the arithmetic and its rounding are the scalar loop's, so the image comes out the same.
void PageViewRenderer::applyLight(cv::Mat& image, const CameraShot& shot,
                                  const std::function<const float*(int)>& noiseRow, float noiseScale) {
    std::vector<float> light(static_cast<std::size_t>(image.cols));
    for (int x = 0; x < image.cols; ++x)
        light[static_cast<std::size_t>(x)] =
            static_cast<float>(shot.offset + shot.gradient * (double(x) / image.cols - 0.5));
    const float gain = static_cast<float>(shot.gain);
    const int channels = image.channels();
    for (int y = 0; y < image.rows; ++y) {
        uchar* pixel = image.ptr<uchar>(y);
        const float* n = noiseRow(y);
        int x = 0;
        if (channels == 3) {
            x = lightColourRun(pixel, light.data(), n, noiseScale, gain, image.cols);
            pixel += 3 * x;
        }
        for (; x < image.cols; ++x, pixel += channels) {
            const float l = light[static_cast<std::size_t>(x)] + (n ? noiseScale * n[x] : 0.f);
            for (int c = 0; c < channels; ++c) pixel[c] = cv::saturate_cast<uchar>(pixel[c] * gain + l);
        }
    }
}

void PageViewRenderer::applyCamera(cv::Mat& image, const CameraShot& shot, cv::RNG& rng) {
    applyBlur(image, shot);
    cv::Mat noise;
    if (shot.noise > 0.1) {
        noise.create(image.size(), CV_32F);
        rng.fill(noise, cv::RNG::NORMAL, 0, shot.noise);
    }
    applyLight(
        image, shot, [&](int y) { return noise.empty() ? nullptr : noise.ptr<float>(y); }, 1.f);
}

cv::Mat PageViewRenderer::noiseTile(cv::Size imageSize, std::uint64_t seed) {
    cv::Mat tile(256, 2 * imageSize.width, CV_32F);
    cv::RNG rng(seed);
    rng.fill(tile, cv::RNG::NORMAL, 0, 1);
    return tile;
}

void PageViewRenderer::applyCamera(cv::Mat& image, const CameraShot& shot, cv::RNG& rng,
                                   const cv::Mat& tile) {
    applyBlur(image, shot);
    if (shot.noise <= 0.1 || tile.cols < image.cols || tile.rows == 0) {
        applyLight(
            image, shot, [](int) -> const float* { return nullptr; }, 0.f);
        return;
    }
    // Each image reads the tile from a fresh random place, every row from a column of its own.
    const int firstRow = rng.uniform(0, tile.rows), firstColumn = rng.uniform(0, tile.cols - image.cols + 1);
    const int columns = tile.cols - image.cols + 1;
    applyLight(
        image, shot,
        [&](int y) { return tile.ptr<float>((firstRow + y) % tile.rows) + (firstColumn + 61 * y) % columns; },
        static_cast<float>(shot.noise));
}

RenderedView PageViewRenderer::render(int picture, const CameraShot& shot, cv::RNG& rng) const {
    RenderedView view;
    view.image.create(shot.imageSize, CV_8UC3);
    const cv::Size size = picture >= 0 ? pictureSize(picture) : cv::Size(1000, 1400);
    view.pictureToImage = viewHomography(shot, size);
    const cv::Matx33d planeToImageH = view.pictureToImage * pictureToPlane(size).inv();
    drawDesk(view.image, planeToImageH);
    if (picture >= 0) drawPicture(view.image, picture, view.pictureToImage);
    view.corners = projectCorners(view.pictureToImage, size);
    applyCamera(view.image, shot, rng);
    return view;
}

}  // namespace tracking
