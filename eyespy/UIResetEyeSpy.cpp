/*
 * Switches the hidden item before resetting the indicator, because an item being enabled can
 * register itself as the one the indicator reads.
 */
#include "eyespy/UIResetEyeSpy.h"

#include "eyespy/HiddenItemScene.h"
#include "eyespy/UITrophyTierIndicator.h"

void UIResetEyeSpy::ResetEyeSpy() {
    if (hiddenItemSceneScript) hiddenItemSceneScript->ResetHiddenObjects();
    if (tierIndicatorScript) tierIndicatorScript->ResetEyeSpyUI();
    if (tierSelectorDropdown) tierSelectorDropdown->setActive(false);
}
