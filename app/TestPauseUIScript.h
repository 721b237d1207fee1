#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The animated panels of TestPauseScript: a pause panel, a darkening behind it, and a scan-loss
// panel with a shrinking bar that shows how long the controller still waits. Every animator here
// runs on unscaled time, since they play while time stands still.
class TestPauseUIScript : public engine::Component {
public:
    engine::Ref<engine::Animator> pauseMenu;
    engine::Ref<engine::Animator> screenDarken;
    engine::Ref<engine::Animator> scanLossUI;
    engine::Ref<engine::Animator> scanLossBufferIndicator;
    engine::Ref<engine::Animator> pauseMenuMask;

    void PauseMenuUp();
    void PauseMenuDown();
    void ScanLossUpUnpaused(float scanLossBufferTime);
    void ScanLossUpPaused(float scanLossBufferTime);
    void ScanLossDownUnpaused();
    void ScanLossDownPaused();

private:
    // The bar's one-second "Shrink" animation, stretched over the whole buffer.
    void StartBufferIndicator(float scanLossBufferTime);
};
