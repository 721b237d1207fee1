#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HiddenItemScene;
class UITrophyTierIndicator;

// After another tier is chosen: the page shows that tier's item and the display starts over.
class UIResetEyeSpy : public engine::Component {
public:
    engine::Ref<UITrophyTierIndicator> tierIndicatorScript;
    engine::Ref<engine::SceneObject> tierSelectorDropdown;
    // The hunt scene of the page shown last; set by that scene.
    engine::Ref<HiddenItemScene> hiddenItemSceneScript;

    void ResetEyeSpy();
};
