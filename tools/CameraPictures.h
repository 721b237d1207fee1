#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <opencv2/core.hpp>

#include "engine/frontend/DrawList.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {
class Engine;
}
namespace tracking {
class CameraTrackerSource;
class PageViewRenderer;
}  // namespace tracking

// A camera image (BGR, top row first) as a picture the front end can draw.
engine::TextureHandle toPicture(const cv::Mat& bgr, std::uint64_t revision);

// The live picture of the camera tracker, asked once per drawn frame.
class LiveCameraPicture {
public:
    explicit LiveCameraPicture(const tracking::CameraTrackerSource& camera) : camera_(camera) {}
    engine::TextureHandle current();

private:
    const tracking::CameraTrackerSource& camera_;
    std::uint64_t revision_ = 0;
};

// What the AR camera would see of a page lying on the desk where its target is, for runs whose
// pages come from the page picker or a scenario rather than a camera: the book's own picture of
// the page, in perspective, on the desk. Only the page last asked for is kept (a long run through
// the book holds one page's picture, not every page it has shown).
class PagePaperPictures {
public:
    PagePaperPictures();
    ~PagePaperPictures();

    // The page the tracker currently follows, on the desk; the bare desk when none is followed.
    engine::TextureHandle current(engine::Engine& engine);
    engine::TextureHandle of(engine::Engine& engine, const std::string& target);

private:
    std::unique_ptr<tracking::PageViewRenderer> renderer_;
    std::string rendererPage_;  // the page whose picture the renderer holds (as its only one)
    struct CameraPlace {
        engine::Vec3 position;
        engine::Quat rotation;
        float fieldOfView = 0;
        int screenWidth = 0, screenHeight = 0;
        bool operator==(const CameraPlace&) const = default;
    };
    struct CachedPicture {
        CameraPlace place;
        engine::TextureHandle picture;
    };
    std::string cachedPage_;
    CachedPicture cached_;
};
