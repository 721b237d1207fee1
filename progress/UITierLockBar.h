#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Bars over the achievements menu's silver and gold rows while those tiers are locked.
class UITierLockBar : public engine::Component {
public:
    engine::Ref<engine::SceneObject> silverTierBar;
    engine::Ref<engine::SceneObject> goldTierBar;

    void onEnable() override;
};
