#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tracking/camera/FrameSource.h"
#include "tracking/camera/PageViewRenderer.h"
#include "tracking/camera/TargetDescription.h"
#include "tracking/camera/TargetRecipe.h"

namespace tracking {

struct VirtualCameraSettings {
    cv::Size imageSize{640, 480};
    double framesPerSecond = 30;
    double secondsPerPage = 6;     // how long the phone stays over one page
    double lookAwaySeconds = 1.5;  // between pages the phone looks at the desk
    std::uint64_t seed = 1;
};

// A phone held over the printed pages: it visits the pages in turn, wobbling, tilting, moving
// closer and farther, with motion blur, sensor noise and changing light, and looks away at the
// desk between pages and now and then in the middle of one. Deterministic for a given seed.
class VirtualCamera : public FrameSource {
public:
    // The pages' pictures are drawn when the phone comes to them; only the page in view is kept.
    VirtualCamera(std::vector<TargetRecipe> pages, VirtualCameraSettings settings = {});
    VirtualCamera(const std::vector<TargetPicture>& pages, VirtualCameraSettings settings = {});

    bool read(cv::Mat& image) override;
    CameraIntrinsics intrinsics() const override { return intrinsics_; }

    // What the last image really showed: the page in view (empty when none is) and its corners.
    const std::string& pageInView() const { return pageInView_; }
    const std::optional<PageCorners>& cornersInView() const { return cornersInView_; }
    int frameIndex() const { return frame_; }

private:
    VirtualCameraSettings settings_;
    CameraIntrinsics intrinsics_;
    // The picture of the page shown, and its pyramid, at the renderer's only place.
    void show(int page);

    PageViewRenderer renderer_;
    std::vector<TargetRecipe> pages_;
    int shownPage_ = -1;
    cv::RNG rng_;
    cv::Mat noiseTile_;
    std::vector<cv::Mat> deskLevels_;
    int frame_ = 0;
    cv::Point2f lastCentre_{-1, -1};
    std::string pageInView_;
    std::optional<PageCorners> cornersInView_;
};

}  // namespace tracking
