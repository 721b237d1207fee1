#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// The settings switch "Read pages aloud": flips the setting and shows it. The panel it sits on
// saves the settings when it closes, as it does for the volumes.
class UIReadAloudSwitch : public engine::Component {
public:
    engine::Ref<engine::Animator> switchAnimator;  // its boolean "On" moves the knob

    void SetReadAloudSwitch();

    void onEnable() override;

private:
    void show();
};
