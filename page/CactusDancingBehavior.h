#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "page/TouchRays.h"

namespace engine {
class Camera;
}

// The balloon page's cactus: a tap makes it dance one of three dances and settle into one of
// three idles, both drawn at random.
class CactusDancingBehavior : public engine::Component {
public:
    engine::Ref<engine::Camera> sceneCamera;
    int startingIdle = 0;
    engine::Ref<engine::Animator> cactusAnimator;
    engine::Ref<engine::SphereCollider> cactusClickCollider;
    int idle0Bool = 0;
    int idle1Bool = 0;
    int idle2Bool = 0;
    int action0Trigger = 0;
    int action1Trigger = 0;
    int action2Trigger = 0;
    int combinedLayer = 0;
    // How far a tap's ray reaches from the camera: the page's scale decides.
    float tapRayLength = touch_rays::kTouchRayLength;

    void ResetAnimatorState();

    void onWake() override;
    void onEnable() override;
    void onUpdate() override;

private:
    int idleBool(int index) const;
};
