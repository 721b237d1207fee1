#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

// A probe for menus: shows how long the frame after showing or hiding a menu takes.
class MenusOnOffScript : public engine::Component {
public:
    static constexpr int kProbeFrameRate = 30;

    engine::Ref<engine::SceneObject> menuParent;
    engine::Ref<engine::Label> timeDisplay;

    void onWake() override;
    void OnOff();
    engine::Routine CountTime();
};
