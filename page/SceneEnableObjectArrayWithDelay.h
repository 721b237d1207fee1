#pragma once

#include "engine/core/Component.h"
#include "page/RefList.h"

// Each time the page is shown, hides its objects and pops them in again one by one, in a new
// random order, `timeBetweenTriggers` seconds of game time apart.
class SceneEnableObjectArrayWithDelay : public engine::Component {
public:
    RefList<engine::SceneObject> Objects;
    float timeBetweenTriggers = 0;

    void onEnable() override;

    engine::Routine EnableRandomOrder();
};
