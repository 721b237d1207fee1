#pragma once

#include "engine/core/Component.h"

// Removes its own object `delay` seconds of game time after CallDestroy().
class DestroyWithDelay : public engine::Component {
public:
    float delay = 0;

    void CallDestroy();
};
