#pragma once

#include "engine/core/Component.h"

// Hides its own object when an animation event or UI control calls Disable().
class DisableObject : public engine::Component {
public:
    void Disable();
};
