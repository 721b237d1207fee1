#pragma once

#include "page/AnimatorParameters.h"
#include "page/ClickTriggerManager.h"

// A tap fires "click2" on its animators. Nothing but its own enabling switches its clickable flag.
class SceneClick2Manager : public ClickTriggerManager {
public:
    SceneClick2Manager() : ClickTriggerManager(kClick2Trigger) {}
};
