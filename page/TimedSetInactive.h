#pragma once

#include "engine/core/Component.h"

// Hides its own object `SecondsDelay` seconds of game time after each time it is shown.
class TimedSetInactive : public engine::Component {
public:
    float SecondsDelay = 1;

    void onEnable() override;

    engine::Routine WaitToDestroy();
};
