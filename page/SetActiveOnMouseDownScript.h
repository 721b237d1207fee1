#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// Shows `thing` when its object is tapped.
class SetActiveOnMouseDownScript : public engine::Component {
public:
    engine::Ref<engine::SceneObject> thing;

    void onTap() override;
};
