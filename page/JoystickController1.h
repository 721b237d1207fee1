#pragma once

#include "page/JoystickKnob.h"

// The stick that lifts its character off the page and lets it down again (y).
class JoystickController1 : public JoystickKnob {
public:
    void onUpdate() override;
};
