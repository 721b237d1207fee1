#pragma once

#include "page/JoystickKnob.h"

// The stick that steers its character across the page (x and z).
class JoystickController : public JoystickKnob {
public:
    void onUpdate() override;

protected:
    void released() override;
};
