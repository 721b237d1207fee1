#include "menus/UIButtonFunctions.h"

#include "progress/AchievementsManager.h"

void UIButtonFunctions::OpenMenu(engine::SceneObject& menu) {
    menu.setActive(true);
}

void UIButtonFunctions::CloseMenu(engine::SceneObject& menu) {
    menu.setActive(false);
}

void UIButtonFunctions::SetTrophyTier(int tier) {
    AchievementsManager::achievementSaveData.currentTrophyTier = tier;
    AchievementsManager::Save();
}
