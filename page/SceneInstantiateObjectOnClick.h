#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

// Makes a copy of each template every time its object is tapped.
class SceneInstantiateObjectOnClick : public engine::Component {
public:
    std::vector<engine::Prefab> objects;
    bool AsChild = false;

    void onTap() override;
};
