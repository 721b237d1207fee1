#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "page/TouchRays.h"

namespace engine {
class Camera;
}

// A balloon on the balloon page: it floats up to its hover height and bobs in a band around it,
// a tap bats it away with a squeak, and the cactus bursts it into confetti.
class BalloonController : public engine::Component {
public:
    float minFloatSpeed = 0.1f;
    float maxFloatSpeed = 1;
    float floatHeight = 1;
    float bobArea = 0.1f;
    float touchForce = 1;
    engine::Prefab confettiPrefab;
    engine::Ref<engine::SceneObject> confettiParent;
    std::vector<std::shared_ptr<engine::AudioClip>> boopSounds;
    engine::Ref<engine::Camera> sceneCamera;
    engine::Ref<engine::SceneObject> balloonShadow;
    engine::Ref<engine::Rigidbody> balloonRigidbody;
    engine::Ref<engine::SphereCollider> balloonClickCollider;
    engine::Ref<engine::AudioSource> balloonAudio;
    int combinedLayer = 0;
    // How far a tap's ray reaches from the camera: the page's scale decides.
    float tapRayLength = touch_rays::kTouchRayLength;

    // The size of the float force: up while below the band's target, down above it.
    float CalculateFloatForce(bool shouldRise, float bobSide) const;
    void Boop();

    void onWake() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;
    void onDisable() override;

private:
    void burstIfCactus(const engine::SceneObject& other);
    void destroyWithShadow();
    bool bursting_ = false;
};
