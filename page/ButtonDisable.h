#pragma once

#include "engine/core/Component.h"

// Hides its own object when an animation event or UI control calls DisableSelf().
class ButtonDisable : public engine::Component {
public:
    void DisableSelf();
};
