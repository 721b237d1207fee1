#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The biopic page: a tap on Wexley sends his boomerang round.
class BiopicWexleyController : public engine::Component {
public:
    engine::Ref<engine::Animator> wexley;
    engine::Ref<engine::Animator> boomerang;
    bool IsClickable = false;

    void onEnable() override;
    void onTap() override;
};
