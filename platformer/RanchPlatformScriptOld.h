#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Rigidbody;
}

// The first platform of the platformer, which drove itself: when enabled it rolls its own width,
// speed, height and entry wait, and after that wait sets off once towards -x. The controller-driven
// RanchPlatformScript replaced it; no page uses it.
class RanchPlatformScriptOld : public engine::Component {
public:
    static constexpr float kMinWidth = 5;
    static constexpr float kMaxWidth = 10;
    static constexpr float kMinSpeed = 3;
    static constexpr float kMaxSpeed = 5;
    static constexpr float kMinHeight = -5;
    static constexpr float kMaxHeight = 5;
    static constexpr float kMinSpawnTime = 1;
    static constexpr float kMaxSpawnTime = 3;

    engine::Ref<engine::Rigidbody> platformRB;
    float platformWidth = 0;
    float platformSpeed = 0;
    float platformHeight = 0;
    float spawnTime = 0;

    void onEnable() override;

    engine::Routine WaitToLaunch();
};
