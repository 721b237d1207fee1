/*
 * Opening the panel copies the stored volumes into their sliders and then picks the picture on the
 * language button, which needs no button controller; closing it saves.
 */
#include "menus/UISettingsLoadBasic.h"

#include "app/SettingsManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "menus/UIButtonFunctions.h"

void UISettingsLoadBasic::onEnable() {
    SetSettingsState();
}

void UISettingsLoadBasic::onDisable() {
    SettingsManager::Save();
}

void UISettingsLoadBasic::SetSettingsState() {
    if (UIButtonFunctions* buttons = uIButtonController.get()) {
        if (buttons->soundVolumeSlider)
            buttons->soundVolumeSlider->setValue(SettingsManager::appSettings.soundVolume);
        if (buttons->musicVolumeSlider)
            buttons->musicVolumeSlider->setValue(SettingsManager::appSettings.musicVolume);
    }
    SetLanguageButtonSprite();
}

void UISettingsLoadBasic::SetLanguageButtonSprite() {
    if (!languageButtonSprite || languageButtonSprites.empty()) return;
    // Index 0 doubles as the fallback: a stored language that is not listed, or is listed beyond
    // the last sprite, shows the first sprite. With 5 languages and 3 sprites only indices 0 to 2
    // are compared.
    std::size_t shown = 0;
    for (std::size_t i = 0; i < languages.size() && i < languageButtonSprites.size(); ++i)
        if (languages[i] == SettingsManager::appSettings.language) {
            shown = i;
            break;
        }
    languageButtonSprite->sprite = languageButtonSprites[shown];
}
