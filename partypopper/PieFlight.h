#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

// Throws a freshly launched favour: on its first physics step its rigid body gets
// `launchVelocity` (in page axes, however the favour is turned), a sideways wobble of up to
// `sideSpread`, and a tumble; gravity does the rest.
class PieFlight : public engine::Component {
public:
    engine::Vec3 launchVelocity{0, 8, 4};
    float sideSpread = 1.0f;
    // Radians per second about each axis, at most.
    float maxSpin = 4;

    void onPhysicsStep() override;

private:
    bool thrown_ = false;
};
