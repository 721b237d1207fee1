#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class UIButtonFunctions;

// The advanced settings panel: shows the stored pause options when it opens (placing the seconds
// label to fit the language's text around it) and saves the settings when it closes.
class UISettingsLoadAdvanced : public engine::Component {
public:
    engine::Ref<UIButtonFunctions> uIButtonController;
    engine::Ref<engine::RectTransform> secondsDisplay;

    void onEnable() override;
    void onDisable() override;

    void SetSettingsState();
    void PositionPauseSecondsDisplay();
};
