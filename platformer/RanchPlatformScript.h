#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace engine {
class Rigidbody;
}

// One platform of the platformer. The controller decides when it enters and launches it; the
// platform itself knows where it rests, where it enters and how wide and high it may be. Its
// width is its local scale along x.
class RanchPlatformScript : public engine::Component {
public:
    engine::Ref<engine::SceneObject> origin;
    engine::Vec3 initialPosition;
    engine::Vec3 resetPosition;
    float minWidth = 5;
    float maxWidth = 10;
    float minHeight = -5;
    float maxHeight = 5;
    engine::Ref<engine::Rigidbody> platformRB;
    std::array<float, 2> platformValues{8, 0};
    bool isMoving = false;

    void onWake() override;

    void ResetGame();
    void ResetPlatform();
    void RollPlatformValues();
    void AssignPlatformValues();
    void LaunchPlatform(float speed);

private:
    void SetWidth(float width);
    void Stop();
};
