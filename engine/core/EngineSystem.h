#pragma once

namespace engine {

// A service that takes part in the frame (physics, input, animators, audio, the renderer...).
// Systems are created on first use through Engine::system<T>() and live as long as the engine.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // One simulation step, after every component's onPhysicsStep.
    virtual void fixedStep() {}
    // Input of this frame, before the fixed steps and the components' updates.
    virtual void input() {}
    // After the frame's fixed steps and before the updates: taps on UI and colliders land here,
    // against colliders the physics has just moved.
    virtual void afterFixedSteps() {}
    // After the routines: animators, audio and particles advance here.
    virtual void lateUpdate() {}
    // After deferred destructions; the front end draws here.
    virtual void endOfFrame() {}
};

}  // namespace engine
