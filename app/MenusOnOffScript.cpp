/*
 * Toggles a menu and reports the real time that passes across one frame wait. Waking also turns
 * vertical sync off and sets a frame rate target, so readings include that frame pacing.
 */
#include "app/MenusOnOffScript.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"

void MenusOnOffScript::onWake() {
    time().setVSyncCount(0);
    time().setTargetFrameRate(kProbeFrameRate);
}

void MenusOnOffScript::OnOff() {
    startRoutine(CountTime());
    if (menuParent) menuParent->setActive(!menuParent->activeSelf());
}

engine::Routine MenusOnOffScript::CountTime() {
    const float start = static_cast<float>(time().realtimeSinceStartup());
    co_await engine::nextFrame();
    const float elapsed = static_cast<float>(time().realtimeSinceStartup()) - start;
    char formatted[32];
    // An elapsed 0.0334 seconds is shown as "Time to Load: 0.033".
    std::snprintf(formatted, sizeof formatted, "%.3f", static_cast<double>(elapsed));
    if (timeDisplay) timeDisplay->text = std::string("Time to Load: ") + formatted;
}
