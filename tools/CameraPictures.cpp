/*
 * Makes the background pictures drawn behind the app, either by converting the tracker's latest
 * camera image or by drawing a page on a desk through the AR camera. Both routes end in
 * toPicture(), which copies the pixels into an image of its own. The drawn page is cached by page
 * name and camera placement, while the live picture is converted anew on each call.
 */
#include "tools/CameraPictures.h"

#include <algorithm>
#include <array>

#include <opencv2/imgproc.hpp>

#include "book/BookPages.h"
#include "book/PageLibrary.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tracking/ImageTargetBehaviour.h"
#include "tracking/PageSize.h"
#include "tracking/TrackerSystem.h"
#include "tracking/camera/CameraTrackerSource.h"
#include "tracking/camera/PageViewRenderer.h"

namespace {

// The size of the paper pictures: the phone's screen shape at half a 1080 × 1920 screen.
constexpr int kPaperWidth = 540;

// Limited tracking still counts as seeing the page; a state not listed here does not.
bool seesPage(tracking::TrackingState state) {
    return state == tracking::TrackingState::Tracked || state == tracking::TrackingState::Detected ||
           state == tracking::TrackingState::Limited;
}

}  // namespace

engine::TextureHandle toPicture(const cv::Mat& bgr, std::uint64_t revision) {
    if (bgr.empty()) return nullptr;
    cv::Mat rgba;
    cv::cvtColor(bgr, rgba, bgr.channels() == 1 ? cv::COLOR_GRAY2RGBA : cv::COLOR_BGR2RGBA);
    auto picture = std::make_shared<engine::PixelImage>();
    picture->width = rgba.cols;
    picture->height = rgba.rows;
    picture->revision = revision;
    // The range from datastart to dataend is one unbroken block because cvtColor has just
    // allocated rgba itself, giving width x height x 4 bytes with no row padding.
    picture->rgba.assign(rgba.datastart, rgba.dataend);
    return picture;
}

engine::TextureHandle LiveCameraPicture::current() {
    const cv::Mat& image = camera_.latestImage();
    if (image.empty()) return nullptr;
    // The tracker may reuse its image buffer, so every call converts the latest pixels.
    return toPicture(image, ++revision_);
}

PagePaperPictures::PagePaperPictures() : renderer_(std::make_unique<tracking::PageViewRenderer>()) {}

// Defined here, where PageViewRenderer is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
PagePaperPictures::~PagePaperPictures() = default;

engine::TextureHandle PagePaperPictures::current(engine::Engine& engine) {
    // The tracker's own page in view has precedence; the search over the other targets runs only
    // when that one is missing or not seen.
    if (const tracking::ImageTargetBehaviour* inView = engine.system<tracking::TrackerSystem>().pageInView())
        if (seesPage(inView->currentStatus())) return of(engine, inView->trackedName());
    for (tracking::ImageTargetBehaviour* target : engine.findObjectsOfType<tracking::ImageTargetBehaviour>())
        if (seesPage(target->currentStatus())) return of(engine, target->trackedName());
    return of(engine, "");
}

engine::TextureHandle PagePaperPictures::of(engine::Engine& engine, const std::string& target) {
    const engine::Camera* camera = engine::Camera::main(engine);
    const engine::Screen& screen = engine.system<engine::Screen>();
    // Returning before the cache is touched keeps the last picture for when the camera and screen
    // are back.
    if (!camera || screen.width <= 0 || screen.height <= 0) return nullptr;
    // A picture holds as long as the camera stays where it was when the picture was made.
    const CameraPlace place{camera->transform().position(), camera->transform().rotation(),
                            camera->fieldOfView, screen.width, screen.height};
    if (cached_.picture && cachedPage_ == target && cached_.place == place) return cached_.picture;

    // A 1080 x 1920 screen gives a scale of 0.5 and a 540 x 960 picture; other screens keep their
    // shape at the same width.
    const double scale = static_cast<double>(kPaperWidth) / screen.width;
    const cv::Size size(kPaperWidth, static_cast<int>(screen.height * scale));
    // Desk-plane points (page widths from the page centre, y toward the page's bottom edge) seen
    // through the AR camera: the target lies in its x-z plane with its top edge toward +z, the
    // page in view at the origin.
    const tracking::ImageTargetBehaviour* found = engine.system<tracking::TrackerSystem>().findTarget(target);
    const engine::SceneObject* targetObject = found ? &found->object() : nullptr;
    // Four corners of a square two page widths across, enough to fix the perspective. The image
    // points must be filled in the same order, as getPerspectiveTransform pairs them by index.
    const std::array<cv::Point2f, 4> plane = {cv::Point2f{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::array<cv::Point2f, 4> image;
    for (std::size_t i = 0; i < plane.size(); ++i) {
        const engine::Vec3 local = engine::Vec3{plane[i].x, 0, -plane[i].y} * tracking::kPageWidth;
        const engine::Vec3 world = targetObject ? targetObject->transform().transformPoint(local) : local;
        const engine::Vec3 s = camera->worldToScreenPoint(world);
        // Screen points count y from the bottom and picture rows from the top, hence the flip: at
        // scale 0.5, s.y = 1920 lands on row 0 and s.y = 0 on row 960.
        image[i] = {static_cast<float>(s.x * scale), static_cast<float>(size.height - s.y * scale)};
    }
    const cv::Mat planeToImage = cv::getPerspectiveTransform(plane.data(), image.data());

    cv::Mat picture(size, CV_8UC3);
    renderer_->drawDesk(picture, cv::Matx33d(planeToImage));
    const auto& pages = book::bookPages();
    // The desk is already drawn by now, so a name that is not a book page simply leaves it bare.
    const bool known =
        std::any_of(pages.begin(), pages.end(), [&](const book::BookPage& p) { return p.target == target; });
    if (known) {
        // The page picture is fetched only when the page changes; a camera move redraws with the
        // one already held in slot 0.
        if (rendererPage_ != target) {
            book::PageLibrary library;
            if (renderer_->pictureCount() == 0)
                renderer_->addPicture(library.picture(target));
            else
                renderer_->replacePicture(0, library.picture(target));
            rendererPage_ = target;
        }
        // Applied right to left: picture pixels to desk plane first, then desk plane to the output
        // image.
        const cv::Matx33d pictureToImage =
            cv::Matx33d(planeToImage) * tracking::PageViewRenderer::pictureToPlane(renderer_->pictureSize(0));
        renderer_->drawPicture(picture, 0, pictureToImage);
    }
    cached_ = {place, toPicture(picture, 1)};
    cachedPage_ = target;
    return cached_.picture;
}
