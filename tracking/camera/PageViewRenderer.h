#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "tracking/camera/CameraIntrinsics.h"
#include "tracking/camera/PageGeometry.h"

namespace tracking {

// How a camera sees a page lying on a desk, and what the camera does to the image.
struct CameraShot {
    cv::Size imageSize{640, 480};
    double fill = 0.7;       // the page's extent over the image in its tighter dimension
    double tiltDegrees = 0;  // angle between the camera's axis and the page's normal
    double tiltDirectionDegrees = 0;
    double rollDegrees = 0;   // the page turned in the image
    cv::Point2d shift{0, 0};  // -1..1: where the page sits within the room left around it
    double blurSigma = 0;     // out of focus, pixels
    double motionBlur = 0;    // length of a shake streak, pixels
    double motionAngleDegrees = 0;
    double noise = 0;             // sensor noise, grey levels
    double gain = 1, offset = 0;  // exposure
    double gradient = 0;          // uneven light across the image, grey levels edge to edge

    // A random view of the kinds the tracker must handle.
    static CameraShot random(cv::RNG& rng, cv::Size imageSize, double maxTiltDegrees = 50,
                             double minFill = 0.3, double maxFill = 1.0);
};

struct RenderedView {
    cv::Mat image;  // BGR
    cv::Matx33d pictureToImage;
    PageCorners corners;
};

// Renders camera images of page pictures on a desk: perspective, light, blur and noise. The
// pictures are kept as image pyramids so that a small page is drawn from a matching level
// rather than sampled with aliasing.
class PageViewRenderer {
public:
    explicit PageViewRenderer(std::uint64_t seed = 1);

    // Adds a picture and returns its index.
    int addPicture(const cv::Mat& picture);
    // Puts another picture in that place (a renderer that shows one page at a time keeps one).
    void replacePicture(int index, const cv::Mat& picture);
    int pictureCount() const { return static_cast<int>(pyramids_.size()); }
    cv::Size pictureSize(int index) const;

    // The desk alone (picture < 0) or with that picture on it, seen as the shot says.
    RenderedView render(int picture, const CameraShot& shot, cv::RNG& rng) const;

    // Building blocks for cameras that move on their own (the virtual camera).
    // `planeToImage` maps desk-plane coordinates (page widths, origin at the page centre, y down)
    // to image pixels.
    void drawDesk(cv::Mat& image, const cv::Matx33d& planeToImage) const;
    // The desk out of focus, as a phone focused on a page sees it, at a small part of the cost:
    // drawn at a quarter of the image's size from a desk picture reduced to match, and scaled up
    // by a pyramid step and a plain doubling (into `levels`, kept by the caller between images).
    void drawSoftDesk(cv::Mat& image, const cv::Matx33d& planeToImage, std::vector<cv::Mat>& levels);
    void drawPicture(cv::Mat& image, int picture, const cv::Matx33d& pictureToImage) const;
    // A BGR image scaled up by two into `target` (of twice the size, or one less in a dimension):
    // pixel (x, y) goes to (2x, 2y) and the pixels between take the means of their neighbours.
    static void doubleSize(const cv::Mat& source, cv::Mat& target);
    static void applyCamera(cv::Mat& image, const CameraShot& shot, cv::RNG& rng);
    // The same with noise read from a tile of unit noise (noiseTile()) at random places instead
    // of drawn afresh for every pixel: for cameras that make an image every frame.
    static void applyCamera(cv::Mat& image, const CameraShot& shot, cv::RNG& rng, const cv::Mat& noiseTile);
    static cv::Mat noiseTile(cv::Size imageSize, std::uint64_t seed);

    // Whether all of a picture of that size lies in front of the camera (its corners then bound it
    // in the image).
    static bool liesInFront(const cv::Matx33d& pictureToImage, cv::Size pictureSize);
    // Picture pixels -> desk plane for a picture of that size (centred, one page width = 1).
    static cv::Matx33d pictureToPlane(cv::Size pictureSize);
    // The homography of a camera with the given intrinsics looking at the page centre.
    static cv::Matx33d planeToImage(const CameraIntrinsics& k, const cv::Matx33d& rotation,
                                    const cv::Vec3d& translation);

private:
    static cv::Matx33d deskToImage(const cv::Matx33d& planeToImage);
    static void applyBlur(cv::Mat& image, const CameraShot& shot);
    static void applyLight(cv::Mat& image, const CameraShot& shot,
                           const std::function<const float*(int)>& noiseRow, float noiseScale);
    cv::Matx33d viewHomography(const CameraShot& shot, cv::Size pictureSize) const;

    std::vector<std::vector<cv::Mat>> pyramids_;
    static constexpr int kSoftDeskSteps = 2;
    cv::Mat desk_;
    cv::Mat softDesk_;  // the desk reduced by kSoftDeskSteps pyramid steps, made when first drawn
};

}  // namespace tracking
