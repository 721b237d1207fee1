#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UIButtonFunctions;

// Holds the app paused behind the "Page Lost" banner while a lost page's countdown runs, and
// hides that page's scene when the countdown runs out.
class ApplicationPauseHandler : public engine::Component {
public:
    engine::Ref<UIButtonFunctions> buttonFunctions;
    engine::Ref<engine::SceneObject> scanLossBanner;

    // Whether the page whose pause is pending holds a game; set by the page before each resume.
    bool isGame = false;
    float pauseStart = 0;  // unscaled seconds
    static bool isPaused;
    bool isScanning = false;
    bool wasCanceled = false;

    void Pause();
    void Unpause();
    void PauseFromScanLoss(engine::SceneObject& sceneParent);
    // `canceled` true ends a pending countdown at its next step as if it had run out.
    void UnpauseFromScanGain(bool canceled);

private:
    engine::Routine DelayDisablingScene(engine::Ref<engine::SceneObject> sceneParent);
    void OpenBanner();
    void CloseBanner();
};
