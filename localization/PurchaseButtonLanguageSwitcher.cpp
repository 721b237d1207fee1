/*
 * Hides every purchase button and then shows the one for the stored language, each time the
 * component is enabled.
 */
#include "localization/PurchaseButtonLanguageSwitcher.h"

#include "app/SettingsManager.h"
#include "engine/core/SceneObject.h"

void PurchaseButtonLanguageSwitcher::onEnable() {
    for (const auto& button : purchaseButtons)
        if (button) button->setActive(false);
    const std::size_t shown = SettingsManager::appSettings.language == kOwnButtonLanguage ? 1 : 0;
    // Dutch gives index 1, so a list with one button shows none; empty references are skipped as
    // well.
    if (shown < purchaseButtons.size() && purchaseButtons[shown]) purchaseButtons[shown]->setActive(true);
}
