#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Starts and stops the four launchers' animators and chooses which of them fires next. The chain
// of launches goes on as long as `isPlaying` holds: each normal launch asks for the next one.
class PieEmitter : public engine::Component {
public:
    static constexpr const char* kLaunchTrigger = "launch";
    static constexpr const char* kExtraLaunchTrigger = "ExtraLaunch";

    std::vector<engine::Ref<engine::Animator>> launcher;
    bool isPlaying = false;

    void ChooseLaunchPoint();
    void StartAnims();
    void StopAnims();

private:
    void fire(std::size_t index, const char* trigger) const;
};
