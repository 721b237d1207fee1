/*
 * Sets the flag that the manager's onTap reads; enabling the manager again overrides it.
 */
#include "page/SceneIsClickableScript.h"

void SceneIsClickableScript::IsClickableOn() {
    if (ClickManager) ClickManager->IsClickable = true;
}

void SceneIsClickableScript::IsClickableOff() {
    if (ClickManager) ClickManager->IsClickable = false;
}
