#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/render/ComponentList.h"

namespace engine {

class Animator;
class Engine;

// Advances every enabled animator in the late update, each on its own clock (scaled or
// unscaled time), so events fire after the components' updates and routines.
class AnimatorSystem : public EngineSystem {
public:
    explicit AnimatorSystem(Engine& engine) : engine_(engine) {}

    void add(Animator& animator);
    void remove(Animator& animator);
    void lateUpdate() override;

private:
    Engine& engine_;
    ComponentList<Animator> animators_;
};

}  // namespace engine
