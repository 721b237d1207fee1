/*
 * Stops time when a page is lost and decides what happens once it is found, given up or timed out.
 * A loss starts a countdown routine; a scan gain only sets flags, which that routine reads on its
 * next frame. The countdown measures unscaled time, because the time scale is 0 while it waits.
 */
#include "app/ApplicationPauseHandler.h"

#include "app/SettingsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "menus/UIButtonFunctions.h"

bool ApplicationPauseHandler::isPaused = false;

namespace {
const engine::StaticReset resetPauseFlag([] { ApplicationPauseHandler::isPaused = false; });
}  // namespace

void ApplicationPauseHandler::Pause() {
    time().setTimeScale(0);
    isPaused = true;
}

void ApplicationPauseHandler::Unpause() {
    time().setTimeScale(1);
    isPaused = false;
}

void ApplicationPauseHandler::PauseFromScanLoss(engine::SceneObject& sceneParent) {
    // Cleared before the routine starts: a leftover true would end its wait loop at once.
    isScanning = false;
    pauseStart = static_cast<float>(time().unscaledTime());
    Pause();
    OpenBanner();
    startRoutine(DelayDisablingScene(engine::Ref<engine::SceneObject>(sceneParent)));
}

void ApplicationPauseHandler::UnpauseFromScanGain(bool canceled) {
    wasCanceled = canceled;
    isScanning = true;
    // With a game on the page, time stays stopped and isPaused stays set after the page is found.
    if (!isGame) Unpause();
    CloseBanner();
}

engine::Routine ApplicationPauseHandler::DelayDisablingScene(engine::Ref<engine::SceneObject> sceneParent) {
    // With pauseStart 10 and pauseTime 2.5, the wait ends on the first frame past 12.5 seconds.
    while (!isScanning && time().unscaledTime() <= pauseStart + SettingsManager::appSettings.pauseTime)
        co_await engine::nextFrame();
    if (isScanning && !wasCanceled) {
        // Found in time: the finding already decided what is shown.
        CloseBanner();
        co_return;
    }
    // Reached on a timeout and on a cancel, so here even a game page gets its time running again.
    if (sceneParent) sceneParent->setActive(false);
    Unpause();
    CloseBanner();
}

void ApplicationPauseHandler::OpenBanner() {
    if (buttonFunctions && scanLossBanner) buttonFunctions->OpenMenu(*scanLossBanner);
}

void ApplicationPauseHandler::CloseBanner() {
    if (buttonFunctions && scanLossBanner) buttonFunctions->CloseMenu(*scanLossBanner);
}
