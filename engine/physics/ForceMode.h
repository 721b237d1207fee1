#pragma once

namespace engine {

// How a force given to a rigid body acts.
enum class ForceMode {
    Force,           // continuous, over the physics step, divided by the mass
    Acceleration,    // continuous, over the physics step, whatever the mass
    Impulse,         // at once, divided by the mass
    VelocityChange,  // at once, whatever the mass
};

}  // namespace engine
