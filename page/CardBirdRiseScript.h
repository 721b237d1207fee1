#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

// Page 37's paper bird: a tap makes it flap and shoot up; it then sinks back slowly.
class CardBirdRiseScript : public engine::Component {
public:
    static constexpr const char* kIdleState = "37_CardBird_Idle_v1";

    float riseSpeed = 10;
    float maxHeight = 12;
    float maxRiseSpeed = 14;
    float maxFallSpeed = 5;
    bool isRising = true;
    engine::Ref<engine::Rigidbody> cardRigidbody;
    engine::Ref<engine::Animator> cardAnimator;
    int flyHash = 0;

    void onWake() override;
    void onEnable() override;
    void onTap() override;
    void onUpdate() override;
    void onPhysicsStep() override;
};
