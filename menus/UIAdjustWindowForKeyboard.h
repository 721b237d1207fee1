#pragma once

#include "engine/core/Component.h"

// Keeps its window centred in the part of the screen above the on-screen keyboard (centred on
// the whole screen while no keyboard shows).
class UIAdjustWindowForKeyboard : public engine::Component {
public:
    void onUpdate() override;

    // Pixels of the screen's height the keyboard covers now; 0 without one (the desktop).
    int GetKeyboardSize() const;
};
