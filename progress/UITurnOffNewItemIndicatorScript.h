#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// On a menu or tab: opening it clears the new-item marker that a hunt find lit.
class UITurnOffNewItemIndicatorScript : public engine::Component {
public:
    engine::Ref<engine::SceneObject> newItemIndicator;

    void onEnable() override;
};
