#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"

namespace engine {
class SceneObject;
}

// Walks a zombie's body from point one to point two and back, pausing at each end, for as long as
// the page is shown. The trigger volumes at the points end each walk.
class ZombieMovement : public engine::Component {
public:
    // Facings, as the body's local Euler angles, for the walk towards point two when `startsRight`
    // is set (and towards point one otherwise), and the mirror facing.
    static constexpr engine::Vec3 kFacingRight{90, 0, 0};
    static constexpr engine::Vec3 kFacingLeft{-90, -180, 0};
    static constexpr float kMinPause = 0.5f;
    static constexpr float kMaxPause = 1.5f;
    static constexpr float kMinSpeed = 0.8f;
    static constexpr float kMaxSpeed = 1.8f;

    engine::Ref<engine::SceneObject> zombieBody;
    engine::Ref<engine::SceneObject> initialPos;
    engine::Ref<engine::SceneObject> secondPos;
    float moveSpeed = 0;
    bool isAtOne = false;
    bool isAtTwo = false;
    bool flipDirection = false;
    bool startsRight = false;

    void onEnable() override;

    engine::Routine Move1(float moveTime);
    engine::Routine Move2(float moveTime);
    void GoToOne();

private:
    // Turns the body, waits `moveTime`, then closes in on `target` while `walking` holds.
    engine::Routine Walk(float moveTime, const engine::Ref<engine::SceneObject>& target, engine::Vec3 facing,
                         const bool& walking);
    float drawPause();
};
