#include "tools/ArCameraLens.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "tracking/camera/CameraTrackerSource.h"

void ArCameraLens::input() {
    if (!camera_) return;
    if (engine::Camera* camera = engine::Camera::main(engine_))
        camera->fieldOfView = static_cast<float>(camera_->intrinsics().verticalFieldOfViewDegrees());
}
