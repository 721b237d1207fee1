#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UIResetEyeSpy;

// A page's hunt scene: of its three hidden objects (bronze, silver, gold) only the one of the
// tier being hunted is shown.
class HiddenItemScene : public engine::Component {
public:
    engine::Ref<engine::SceneObject> eyeSpyUI;
    engine::Ref<UIResetEyeSpy> curtainsScript;
    std::array<engine::Ref<engine::SceneObject>, 3> hiddenObjects;

    void ResetHiddenObjects();

    void onEnable() override;
    void onDisable() override;
};
