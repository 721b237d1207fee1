#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// Sets one object's visibility when the page is shown or hidden, and on call.
class SceneObjectEnableDisableScript : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Object;
    bool InactiveOnEnable = true;
    bool InactiveOnDisable = true;

    void onEnable() override;
    void onDisable() override;

    void EnableObject();
    void DisableObject();
};
