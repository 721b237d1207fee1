#pragma once

#include "engine/core/Component.h"

// The actions the menus' buttons are bound to.
class UIButtonFunctions : public engine::Component {
public:
    // Shows the menu object; nothing happens if it is already shown.
    void OpenMenu(engine::SceneObject& menu);
    // Hides the menu object; nothing happens if it is already hidden.
    void CloseMenu(engine::SceneObject& menu);
    // The hunt's tier choice (0 bronze, 1 silver, 2 gold), stored at once.
    void SetTrophyTier(int tier);
};
