#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

// Throws a freshly launched favour and carries it along its arc: it leaves with `launchVelocity`
// (in page axes, however the favour is turned) plus a sideways wobble of up to `sideSpread`, and
// falls under the page's gravity times `gravityScale`, tumbling as it goes. The favour moves
// itself on the physics steps rather than as a simulated body: favours never push one another,
// so a field full of them costs the physics nothing, and they stop where they are when time does.
class PieFlight : public engine::Component {
public:
    engine::Vec3 launchVelocity{0, 8, 4};
    float sideSpread = 1.0f;
    float gravityScale = 1;
    // Degrees per second about each axis, at most.
    float maxSpin = 200;

    engine::Vec3 velocity() const { return velocity_; }

    void onWake() override;
    void onPhysicsStep() override;

private:
    engine::Vec3 velocity_;
    engine::Vec3 spin_;
};
