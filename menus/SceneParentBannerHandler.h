#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UIButtonFunctions;

// Sits on a page scene: while the scene is shown the point-the-camera banner is hidden.
class SceneParentBannerHandler : public engine::Component {
public:
    engine::Ref<UIButtonFunctions> buttonFunctions;
    engine::Ref<engine::SceneObject> pointCameraBanner;

    void onEnable() override;
    void onDisable() override;
};
