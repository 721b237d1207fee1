/*
 * Copies the tracker camera's vertical field of view to the main camera, looking that camera up
 * again only when the kept one no longer qualifies.
 */
#include "tools/ArCameraLens.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "tracking/camera/CameraTrackerSource.h"

void ArCameraLens::input() {
    if (!camera_) return;
    if (!lens_ || !lens_->isActiveAndEnabled() || !lens_->taggedMain())
        lens_ = engine::Camera::main(engine_);
    if (engine::Camera* camera = lens_.get())
        camera->fieldOfView = static_cast<float>(camera_->intrinsics().verticalFieldOfViewDegrees());
}
