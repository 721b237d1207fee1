/*
 * Shows the hidden object of the saved current tier when the page is enabled, and registers with
 * the curtains script so that a later reset reaches this page. Disabling hides the display and the
 * hidden objects.
 */
#include "eyespy/HiddenItemScene.h"

#include "eyespy/UIResetEyeSpy.h"
#include "progress/AchievementsManager.h"

void HiddenItemScene::onEnable() {
    ResetHiddenObjects();
    if (curtainsScript) curtainsScript->hiddenItemSceneScript = this;
}

void HiddenItemScene::onDisable() {
    if (eyeSpyUI) eyeSpyUI->setActive(false);
    for (const auto& hidden : hiddenObjects)
        if (hidden) hidden->setActive(false);
}

void HiddenItemScene::ResetHiddenObjects() {
    const int current = AchievementsManager::achievementSaveData.currentTrophyTier;
    // The slot index is the tier: tier 1 shows slot 1 and hides slots 0 and 2.
    for (std::size_t tier = 0; tier < hiddenObjects.size(); ++tier)
        if (hiddenObjects[tier]) hiddenObjects[tier]->setActive(static_cast<int>(tier) == current);
}
