#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "page/RefList.h"

// Fires one animator trigger on a list of animators when its object is tapped, unless it has been
// made unclickable (by the page's own animations); showing the page makes it clickable again.
class ClickTriggerManager : public engine::Component {
public:
    RefList<engine::Animator> objectAnimator;
    bool IsClickable = false;

    void onEnable() override;
    void onTap() override;

protected:
    explicit ClickTriggerManager(std::string trigger) : trigger_(std::move(trigger)) {}

private:
    std::string trigger_;
};
