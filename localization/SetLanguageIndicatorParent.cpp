/*
 * Finds the language button whose image has the same sprite as the settings button and hangs the
 * marker on it, once, when it wakes.
 */
#include "localization/SetLanguageIndicatorParent.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void SetLanguageIndicatorParent::onWake() {
    if (!settingsLanguageButtonImage || !languageButtonsParent) return;
    const auto& currentSprite = settingsLanguageButtonImage->sprite;
    for (engine::Image* image : languageButtonsParent->getComponentsInChildren<engine::Image>()) {
        if (image->sprite == currentSprite) {
            SetIndicatorParent(image->object());
            // The first match wins. Without a match the marker keeps the parent it had.
            return;
        }
    }
}

void SetLanguageIndicatorParent::SetIndicatorParent(engine::SceneObject& newParent) {
    object().setParent(&newParent, false);
}
