#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "page/SceneClickAnimatorManager.h"

// Lets a page's animations switch taps on a character off and on again at chosen frames.
class SceneIsClickableScript : public engine::Component {
public:
    engine::Ref<SceneClickAnimatorManager> ClickManager;

    void IsClickableOn();
    void IsClickableOff();
};
