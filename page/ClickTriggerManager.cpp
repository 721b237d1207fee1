/*
 * Each enabling reopens the tap gate, and an accepted tap leaves it open.
 */
#include "page/ClickTriggerManager.h"

void ClickTriggerManager::onEnable() { IsClickable = true; }

void ClickTriggerManager::onTap() {
    if (!IsClickable) return;
    forEachLive(objectAnimator, [this](engine::Animator& a) { a.setTrigger(trigger_); });
}
