#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "tracking/TrackingState.h"

class ApplicationPauseHandler;

namespace tracking {
class ImageTargetBehaviour;
}

// On every page target: shows this page's scene (and hides all others) when the page is found,
// and hides it or pauses behind the scan-loss banner when the page is lost.
class UIPageTargetBehavior : public engine::Component {
public:
    static constexpr const char* kMasterTag = "Master";

    engine::Ref<ApplicationPauseHandler> pauseHandler;
    bool isGame = false;
    engine::Ref<engine::SceneObject> pauseMenu;
    engine::Ref<tracking::ImageTargetBehaviour> mTrackableBehaviour;
    std::vector<engine::Ref<engine::SceneObject>> sceneMasters;

    void onWake() override;
    void OnTrackableStateChanged(tracking::TrackingState previousStatus, tracking::TrackingState newStatus);

private:
    engine::SceneObject* ownScene() const;
    void OnPageFound();
    void OnPageLost();
    void PauseForLostPage(engine::SceneObject& scene);
};
