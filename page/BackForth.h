#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

// Eases its object back and forth between the world points target and target mirrored in z,
// slowing at each end.
class BackForth : public engine::Component {
public:
    static constexpr float kArrivedDistance = 0.05f;

    float speed = 0;
    engine::Vec3 target;
    bool isCoroutineRunning = false;

    engine::Routine BackAndForth();

    void onUpdate() override;
};
