#pragma once

#include "engine/core/Component.h"
#include "page/RefList.h"

// Shows, hides or toggles a list of objects when its object is tapped. `objectEnabled` remembers
// the last state across page hides, so a toggle picks up where the reader left it.
class SceneEnableObjectOnClick : public engine::Component {
public:
    RefList<engine::SceneObject> Objects;
    bool startObjectDisabled = true;
    bool toggleOnOff = false;
    bool objectEnabled = false;
    bool onlyDisableOnClick = false;

    void onEnable() override;
    void onTap() override;
};
