/*
 * Plays the pause and scan-loss panels by setting bool parameters on animators and switching some
 * of their objects on or off. An animator that is not set is skipped, so a panel may be absent.
 * The scan-loss calls come in a Paused and an Unpaused pair, and the caller must close with the
 * same variant it opened, because each pair works on a different backdrop.
 */
#include "app/TestPauseUIScript.h"

#include "app/PausePanelParameters.h"

namespace {

void setBool(const engine::Ref<engine::Animator>& animator, const char* parameter, bool value) {
    if (animator) animator->setBool(parameter, value);
}

void show(const engine::Ref<engine::Animator>& animator, bool shown) {
    if (animator) animator->object().setActive(shown);
}

}  // namespace

void TestPauseUIScript::PauseMenuUp() {
    setBool(pauseMenu, pause_panel::kMenuUp, true);
    show(screenDarken, true);
    setBool(screenDarken, pause_panel::kFadeIn, true);
}

void TestPauseUIScript::PauseMenuDown() {
    setBool(pauseMenu, pause_panel::kMenuUp, false);
    // The darkening fades out by itself; its object stays active.
    setBool(screenDarken, pause_panel::kFadeIn, false);
}

void TestPauseUIScript::ScanLossUpUnpaused(float scanLossBufferTime) {
    setBool(scanLossUI, pause_panel::kMenuUp, true);
    StartBufferIndicator(scanLossBufferTime);
    show(screenDarken, true);
    setBool(screenDarken, pause_panel::kFadeIn, true);
}

void TestPauseUIScript::ScanLossUpPaused(float scanLossBufferTime) {
    setBool(scanLossUI, pause_panel::kMenuUp, true);
    StartBufferIndicator(scanLossBufferTime);
    // screenDarken is left alone here, since PauseMenuUp has already faded it in; the mask is what
    // this variant adds and ScanLossDownPaused removes.
    show(pauseMenuMask, true);
    setBool(pauseMenuMask, pause_panel::kFadeIn, false);
}

void TestPauseUIScript::ScanLossDownUnpaused() {
    setBool(scanLossUI, pause_panel::kMenuUp, false);
    setBool(scanLossBufferIndicator, pause_panel::kShrink, false);
    setBool(screenDarken, pause_panel::kFadeIn, false);
}

void TestPauseUIScript::ScanLossDownPaused() {
    setBool(scanLossUI, pause_panel::kMenuUp, false);
    setBool(scanLossBufferIndicator, pause_panel::kShrink, false);
    show(pauseMenuMask, false);
}

void TestPauseUIScript::StartBufferIndicator(float scanLossBufferTime) {
    if (!scanLossBufferIndicator) return;
    scanLossBufferIndicator->setBool(pause_panel::kShrink, true);
    // The speed is the inverse of the wait: 2.5 seconds gives 0.4. The wait must be above zero.
    scanLossBufferIndicator->speed = 1 / scanLossBufferTime;
}
