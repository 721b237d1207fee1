/*
 * Opening the panel first places the seconds text for the stored language, then copies the stored
 * pause options into the controls held by the button controller. Closing it saves the settings.
 * Both opening steps read SettingsManager::appSettings, and each one returns early if the
 * reference it needs is not assigned.
 */
#include "menus/UISettingsLoadAdvanced.h"

#include <string_view>

#include "app/SettingsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "menus/UIButtonFunctions.h"

namespace {

struct SecondsPlacement {
    std::string_view language;
    // Becomes the local x of the seconds display, so it is measured in the space of that object's
    // parent.
    float x;
    engine::TextAlignment alignment;
};

// Where the seconds sit beside "Pause For:" in each language; any other language takes the last.
constexpr SecondsPlacement kPlacements[] = {{"Spanish", 105, engine::TextAlignment::MiddleLeft},
                                            {"Portuguese", 30, engine::TextAlignment::MiddleLeft},
                                            {"Dutch", 80, engine::TextAlignment::MiddleLeft},
                                            {"Arabic", 5, engine::TextAlignment::MiddleRight},
                                            {"French", 130, engine::TextAlignment::MiddleLeft},
                                            {"", 10, engine::TextAlignment::MiddleLeft}};

// The match is exact and case-sensitive. The fallback is found by position and not by its empty
// name, so new rows must go above the last one. "German" matches no row and gets x 10 with left
// alignment.
const SecondsPlacement& placementFor(std::string_view language) {
    for (const SecondsPlacement& placement : kPlacements)
        if (placement.language == language) return placement;
    return kPlacements[std::size(kPlacements) - 1];
}

}  // namespace

void UISettingsLoadAdvanced::onEnable() {
    PositionPauseSecondsDisplay();
    SetSettingsState();
}

void UISettingsLoadAdvanced::onDisable() {
    SettingsManager::Save();
}

void UISettingsLoadAdvanced::SetSettingsState() {
    UIButtonFunctions* buttons = uIButtonController.get();
    if (!buttons) return;
    const Settings& settings = SettingsManager::appSettings;
    UIButtonFunctions::ShowSwitchOn(buttons->pausePageSwitch.get(), settings.pausePageAlways);
    UIButtonFunctions::ShowSwitchOn(buttons->pauseGamesSwitch.get(), settings.pauseGamesOnly);
    // The games-only choice can be changed only while the "always" option is off, so this must
    // follow pausePageAlways.
    UIButtonFunctions::SetSwitchInteractable(buttons->pauseGamesSwitch.get(), !settings.pausePageAlways);
    // The slider works at twice the scale of pauseTime: a stored 3 puts it at 6.
    if (buttons->secondsSlider) buttons->secondsSlider->setValue(settings.pauseTime * 2);
    buttons->SetPagePauseTime();
}

void UISettingsLoadAdvanced::PositionPauseSecondsDisplay() {
    if (!secondsDisplay) return;
    const SecondsPlacement& placement = placementFor(SettingsManager::appSettings.language);
    engine::Transform& place = secondsDisplay->transform();
    const engine::Vec3 at = place.localPosition();
    // Only x depends on the language; y and z keep their current values.
    place.setLocalPosition({placement.x, at.y, at.z});
    if (auto* label = secondsDisplay->getComponent<engine::Label>()) label->alignment = placement.alignment;
}
