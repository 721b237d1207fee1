#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// The puff a landing leaves on a platform. It rides along as the platform's child but keeps its own
// round shape however wide the platform is stretched, swells and shrinks away over `lifetime`
// seconds of game time, and then removes itself, so landings never pile puffs up.
class RanchLandingPuff : public engine::Component {
public:
    float lifetime = 0.6f;
    float size = 1;

    void onEnable() override;

    engine::Routine PuffAndVanish();

private:
    void ApplySize(float fraction);
};
