/*
 * Flips the shared read-aloud setting and copies it to the animator, both after a flip and on
 * enabling, so the knob follows changes made elsewhere while it was disabled.
 */
#include "readaloud/UIReadAloudSwitch.h"

#include "app/SettingsManager.h"
#include "engine/anim/Animator.h"

namespace {
constexpr const char* kSwitchOnParameter = "On";
}

void UIReadAloudSwitch::SetReadAloudSwitch() {
    SettingsManager::appSettings.readPagesAloud = !SettingsManager::appSettings.readPagesAloud;
    show();
}

void UIReadAloudSwitch::onEnable() { show(); }

void UIReadAloudSwitch::show() {
    if (switchAnimator) switchAnimator->setBool(kSwitchOnParameter, SettingsManager::appSettings.readPagesAloud);
}
