#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// Sits on the marker of the selected language and keeps it on that language's button.
class SetLanguageIndicatorParent : public engine::Component {
public:
    // Shows the current language's sprite (set by the language buttons).
    engine::Ref<engine::Image> settingsLanguageButtonImage;
    // Holds the seven language buttons, each with an image.
    engine::Ref<engine::SceneObject> languageButtonsParent;

    void onWake() override;
    // Moves the marker under newParent, keeping its local placement so it sits the same on every button.
    void SetIndicatorParent(engine::SceneObject& newParent);
};
