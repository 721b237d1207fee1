#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Starts a looping animation part-way through when the page is shown, so that several copies of
// one animation run out of step.
class SceneOffsetAnimationScript : public engine::Component {
public:
    engine::Ref<engine::Animator> animatorUsed;
    std::string animationString;
    float percentage = 0;

    void onEnable() override;
};
