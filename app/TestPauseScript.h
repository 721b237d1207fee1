#pragma once

#include "app/TestPauseUIScript.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A self-contained pause controller: a pause button, and on scan loss a panel that waits
// scanLossBufferTime seconds of real time for the page to come back before resuming by itself.
class TestPauseScript : public engine::Component {
public:
    float scanLossBufferTime = 2.5f;
    engine::Ref<TestPauseUIScript> pauseControllerUI;
    float pauseStart = 0;  // unscaled seconds
    static bool isPaused;
    bool isScanning = true;
    bool wasPaused = false;

    void ButtonPause();
    void ScanLoss();
    void ScanGain();

    void onUpdate() override;

private:
    void Pause();
    void Unpause();
};
