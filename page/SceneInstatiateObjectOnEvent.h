#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

// Makes a copy of each template whenever an animation event or UI control calls Instatiate().
class SceneInstatiateObjectOnEvent : public engine::Component {
public:
    std::vector<engine::Prefab> objects;
    bool AsChild = false;

    void Instatiate();
};
