/*
 * Sets the countdown's speed at every enable, so a changed pauseTime counts from the next opening;
 * 5 seconds gives 0.2.
 */
#include "app/UIScanLossCountdownScript.h"

#include "app/SettingsManager.h"
#include "engine/anim/Animator.h"

void UIScanLossCountdownScript::onWake() { countdownAnimator = getComponent<engine::Animator>(); }

void UIScanLossCountdownScript::onEnable() {
    if (countdownAnimator) countdownAnimator->speed = 1 / SettingsManager::appSettings.pauseTime;
}
