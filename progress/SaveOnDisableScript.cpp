/*
 * Forwards the disable event to the static save, needing no manager reference.
 */
#include "progress/SaveOnDisableScript.h"

#include "progress/AchievementsManager.h"

void SaveOnDisableScript::onDisable() {
    AchievementsManager::Save();
}
