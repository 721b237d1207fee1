#pragma once

#include "engine/core/Component.h"

// Removes its own object one second of game time after it is shown (particle bursts and other
// copies that should not pile up).
class DestroyAfter : public engine::Component {
public:
    void onEnable() override;

    engine::Routine AfterEmission();
};
