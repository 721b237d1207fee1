/*
 * Shows each bar while its tier's unlock flag is false, read afresh at every enabling.
 */
#include "progress/UITierLockBar.h"

#include "progress/AchievementsManager.h"
#include "progress/ShowObject.h"

void UITierLockBar::onEnable() {
    showObject(silverTierBar, !AchievementsManager::achievementSaveData.silverTierUnlocked);
    showObject(goldTierBar, !AchievementsManager::achievementSaveData.goldTierUnlocked);
}
