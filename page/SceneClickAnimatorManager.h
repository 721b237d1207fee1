#pragma once

#include "page/AnimatorParameters.h"
#include "page/ClickTriggerManager.h"

// A tap fires "click" on its animators while it is clickable (see SceneIsClickableScript).
class SceneClickAnimatorManager : public ClickTriggerManager {
public:
    SceneClickAnimatorManager() : ClickTriggerManager(kClickTrigger) {}
};
