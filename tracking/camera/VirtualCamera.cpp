/*
 * Renders a made-up camera stream: each read() draws a page on a desk from a wandering viewpoint,
 * then adds blur, noise and changing light. Time is the number of images read over the frame rate,
 * not a clock, so motion does not depend on how fast the caller reads. It is cut into shots, whose
 * number picks the page and shifts the wobbles. The page's name and corners are kept for the
 * latest image only.
 */
#include "tracking/camera/VirtualCamera.h"

#include <cmath>

#include <opencv2/calib3d.hpp>

namespace tracking {

namespace {

// A smooth wobble made of a few incommensurate sines, roughly within -1..1.
double wobble(double t, double phase) {
    return 0.5 * std::sin(0.9 * t + phase) + 0.3 * std::sin(2.3 * t + 1.7 * phase) +
           0.2 * std::sin(5.1 * t + 0.3 * phase);
}

double smoothStep(double x) {
    // Outside 0..1 the cubic would run away from its end values instead of holding them.
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

}  // namespace

VirtualCamera::VirtualCamera(std::vector<TargetRecipe> pages, VirtualCameraSettings settings)
    : settings_(settings),
      intrinsics_(CameraIntrinsics::fromFieldOfView(settings.imageSize)),
      renderer_(settings.seed),
      pages_(std::move(pages)),
      rng_(settings.seed),
      noiseTile_(PageViewRenderer::noiseTile(settings.imageSize, settings.seed * 7919 + 13)) {}

VirtualCamera::VirtualCamera(const std::vector<TargetPicture>& pages, VirtualCameraSettings settings)
    : VirtualCamera(
          [&pages] {
              std::vector<TargetRecipe> recipes;
              // The captured cv::Mat shares its pixels with the caller's picture; nothing is
              // copied.
              for (const TargetPicture& p : pages)
                  recipes.push_back({p.name, 0, [picture = p.picture] { return picture; }});
              return recipes;
          }(),
          settings) {}

// The renderer holds one picture at a time, in slot 0. The page must be a valid index, as it is
// not checked here.
void VirtualCamera::show(int page) {
    if (page == shownPage_) return;
    const cv::Mat picture = pages_[static_cast<std::size_t>(page)].draw();
    if (renderer_.pictureCount() == 0)
        renderer_.addPicture(picture);
    else
        renderer_.replacePicture(0, picture);
    // Set last, so that a draw() that throws leaves the page to be tried again.
    shownPage_ = page;
}

bool VirtualCamera::read(cv::Mat& image) {
    const double t = frame_ / settings_.framesPerSecond;
    ++frame_;
    image.create(settings_.imageSize, CV_8UC3);
    pageInView_.clear();
    cornersInView_.reset();

    const double period = settings_.secondsPerPage + settings_.lookAwaySeconds;
    const int shot = static_cast<int>(std::floor(t / period));
    const double inShot = t - shot * period;
    // With 5 pages and seed 1, shots 0 to 4 show pages 1, 3, 0, 2 and 4.
    const int page =
        pages_.empty() ? -1 : (shot * 7 + static_cast<int>(settings_.seed)) % static_cast<int>(pages_.size());
    const double phase = shot * 1.37 + static_cast<double>(settings_.seed % 97);

    // Looking away: the aim drifts off the page over a third of a second and back; once per
    // shot the phone also glances away briefly.
    const double awayStart = settings_.secondsPerPage, glance = 0.45 * settings_.secondsPerPage;
    // With 4 s per page and 1 s away, this rises from 4.0 to 4.3 s, holds 1, and falls from 4.7 to
    // 5.0 s, just as the next shot starts.
    double away = smoothStep((inShot - awayStart) / 0.3) * (1 - smoothStep((inShot - period + 0.3) / 0.3));
    away =
        std::max(away, smoothStep((inShot - glance) / 0.2) * (1 - smoothStep((inShot - glance - 0.5) / 0.2)));

    // The wobble's weights add up to 1, so distance stays within 1.75..2.45 and tilt within 4..32
    // degrees.
    const double distance = 2.1 + 0.35 * wobble(0.6 * t, phase);
    const double tilt = 18 + 14 * wobble(0.5 * t, phase + 2);
    const double direction = 12 * t + 40 * phase;
    const double roll = 10 * wobble(0.4 * t, phase + 4) + 0.3 * std::sin(31 * t);
    CameraShot look;
    look.imageSize = settings_.imageSize;
    look.tiltDegrees = tilt;
    look.tiltDirectionDegrees = direction;
    look.rollDegrees = roll;
    const double aimX = 0.12 * wobble(0.7 * t, phase + 6) + 1.6 * away,
                 aimY = 0.1 * wobble(0.8 * t, phase + 8) + 0.4 * away;

    const double tiltRad = tilt * CV_PI / 180, dirRad = direction * CV_PI / 180;
    cv::Matx33d tiltR, rollR;
    cv::Rodrigues(cv::Matx31d(std::cos(dirRad) * tiltRad, std::sin(dirRad) * tiltRad, 0), tiltR);
    cv::Rodrigues(cv::Matx31d(0, 0, roll * CV_PI / 180), rollR);
    const cv::Matx33d planeToImage =
        PageViewRenderer::planeToImage(intrinsics_, rollR * tiltR, {-aimX, -aimY, distance});

    cv::Point2f centre(-1, -1);
    renderer_.drawSoftDesk(image, planeToImage, deskLevels_);
    if (page >= 0) {
        // Must come before pictureSize(0), which describes whatever picture is in the slot.
        show(page);
        const cv::Size size = renderer_.pictureSize(0);
        const cv::Matx33d pictureToImage = planeToImage * PageViewRenderer::pictureToPlane(size);
        const PageCorners corners = projectCorners(pictureToImage, size);
        renderer_.drawPicture(image, 0, pictureToImage);
        // A page half out of the image or more is still drawn but not reported.
        if (visibleFraction(corners, settings_.imageSize) > 0.5) {
            pageInView_ = pages_[static_cast<std::size_t>(page)].name;
            cornersInView_ = corners;
        }
        centre = project(pictureToImage, {cv::Point2f(size.width / 2.f, size.height / 2.f)}).front();
    }

    // Streaks as long as the page moved since the last image, light that drifts slowly.
    look.noise = 3;
    look.gain = 0.9 + 0.15 * wobble(0.3 * t, phase + 10);
    look.offset = 8 * wobble(0.2 * t, phase + 12);
    look.gradient = 30 * wobble(0.25 * t, phase + 14);
    if (lastCentre_.x >= 0 && centre.x >= 0) {
        const cv::Point2f motion = centre - lastCentre_;
        // A move of 20 pixels gives a blur of 7; from about 23 on it stays at 8.
        look.motionBlur = std::min(8.0, 0.35 * cv::norm(motion));
        look.motionAngleDegrees = std::atan2(motion.y, motion.x) * 180 / CV_PI;
    }
    lastCentre_ = centre;
    PageViewRenderer::applyCamera(image, look, rng_, noiseTile_);
    return true;
}

}  // namespace tracking
