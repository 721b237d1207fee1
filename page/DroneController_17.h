#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Page 17: the drone starts from its pad each time the page is shown.
class DroneController_17 : public engine::Component {
public:
    engine::Ref<engine::SceneObject> drone;
    engine::Ref<engine::SceneObject> startLoc;

    void onEnable() override;
};
