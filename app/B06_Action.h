#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "tracking/TrackingState.h"

class B06_Pencil;

namespace engine {
class AudioSource;
}

namespace tracking {
class ImageTargetBehaviour;
}

// Page six's own tracking handler: its set-up shows only while the page is seen, and the
// point-the-camera prompt otherwise.
class B06_Action : public engine::Component {
public:
    engine::Ref<B06_Pencil> pencilSC;
    engine::Ref<engine::SceneObject> PointCam;
    engine::Ref<engine::SceneObject> SetUp;
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<tracking::ImageTargetBehaviour> mTrackableBehaviour;

    void onStart() override;
    void OnTrackableStateChanged(tracking::TrackingState previousStatus, tracking::TrackingState newStatus);
};
