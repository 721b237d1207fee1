#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {
class Engine;
}
namespace tracking {
class CameraTrackerSource;
}

// Gives the AR camera the tracker camera's field of view every frame, so that page scenes stand
// on the pages of the camera picture: a folder's pictures each have a size, and so a lens, of
// their own. Runs after the tracker has read the frame's picture.
class ArCameraLens : public engine::EngineSystem {
public:
    explicit ArCameraLens(engine::Engine& engine) : engine_(engine) {}

    void follow(const tracking::CameraTrackerSource* camera) { camera_ = camera; }
    void input() override;

private:
    engine::Engine& engine_;
    const tracking::CameraTrackerSource* camera_ = nullptr;
    // The main camera, kept from frame to frame while it stays the tagged main camera: looking
    // it up searches every component, which cost more than the rest of the frame's bookkeeping.
    engine::Ref<engine::Camera> lens_;
};
