#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RanchGameControllerScript;

// The plane below the platforms: whatever lands on it ends the run.
class RanchDeathPlaneScript : public engine::Component {
public:
    engine::Ref<RanchGameControllerScript> controller;
    bool shouldKill = true;

    void onCollisionEnter(const engine::Collision& collision) override;
};
