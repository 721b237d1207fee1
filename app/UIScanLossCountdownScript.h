#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// On the banner's countdown graphic: its animation is one second long at speed 1, so each time
// the banner opens the speed is set to make it last exactly the pause time.
class UIScanLossCountdownScript : public engine::Component {
public:
    engine::Ref<engine::Animator> countdownAnimator;

    void onWake() override;
    void onEnable() override;
};
