/*
 * Each physics step picks a target height from the direction of travel and pushes the balloon
 * toward it, while each frame turns touches into a shove and a sound. Collisions and triggers both
 * lead to burstIfCactus, which leaves confetti and removes the balloon. Being disabled also
 * removes it, without confetti, and bursting_ keeps the two endings apart.
 */
#include "page/BalloonController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Tags.h"
#include "engine/render/Camera.h"
#include "page/TouchRays.h"

void BalloonController::onWake() {
    balloonRigidbody = getComponent<engine::Rigidbody>();
    balloonClickCollider = getComponent<engine::SphereCollider>();
    balloonAudio = getComponent<engine::AudioSource>();
    combinedLayer = engine::Layers::getMask({"Balloons", "Cactus"});
}

// The force shrinks as the height nears the target, but its size stays between minFloatSpeed and
// maxFloatSpeed, which must be in that order for std::clamp. With the defaults, rising at height
// 0.55 toward 1.1 gives 1 * (1 - 0.5) = 0.5. Sinking at 1.45 toward 0.9 gives -0.55 / 1.1 = -0.5.
// Full downward force is reached at twice floatHeight.
float BalloonController::CalculateFloatForce(bool shouldRise, float bobSide) const {
    const float hover = floatHeight;
    const float aim = hover + bobSide;
    const float height = balloonRigidbody ? balloonRigidbody->position().y : transform().position().y;
    if (shouldRise) return std::clamp(maxFloatSpeed * (1 - height / aim), minFloatSpeed, maxFloatSpeed);
    return std::clamp(-maxFloatSpeed * (height - aim) / (2 * hover - aim), -maxFloatSpeed, -minFloatSpeed);
}

void BalloonController::onPhysicsStep() {
    if (!balloonRigidbody) return;
    // A rising balloon aims for the top of the band, any other for the bottom. With the defaults
    // these are 1.1 and 0.9, and the change of target at each turn keeps it bobbing.
    const float bobSide = balloonRigidbody->velocity().y > 0 ? bobArea : -bobArea;
    const float aim = floatHeight + bobSide;
    const float height = balloonRigidbody->position().y;
    if (height == aim) return;
    balloonRigidbody->addForce(engine::Vec3::up() * CalculateFloatForce(height < aim, bobSide));
}

void BalloonController::onUpdate() {
    touch_rays::forEachTouchOn(*this, sceneCamera.get(), tapRayLength, combinedLayer,
                               balloonClickCollider.get(), [this](const engine::RaycastHit& hit) {
                                   // The normal points out of the surface, so the negative factor
                                   // pushes the balloon away from the tapped side.
                                   const engine::Vec3 push = hit.normal * -touchForce;
                                   if (balloonRigidbody) {
                                       balloonRigidbody->addForce(push, engine::ForceMode::Impulse);
                                       balloonRigidbody->addTorque(push, engine::ForceMode::Impulse);
                                   }
                                   Boop();
                               });
}

void BalloonController::Boop() {
    if (!balloonAudio || boopSounds.empty()) return;
    balloonAudio->clip =
        boopSounds[static_cast<std::size_t>(random().range(0, static_cast<int>(boopSounds.size())))];
    balloonAudio->play();
}

void BalloonController::onCollisionEnter(const engine::Collision& collision) {
    if (const engine::SceneObject* other = collision.gameObject()) burstIfCactus(*other);
}

void BalloonController::onTriggerEnter(engine::Collider& other) {
    burstIfCactus(other.object());
}

void BalloonController::burstIfCactus(const engine::SceneObject& other) {
    if (bursting_ || !other.compareTag(engine::Tags::Cactus)) return;
    // Set before anything is destroyed, so further contacts add no second confetti and onDisable
    // does not destroy the balloon again.
    bursting_ = true;
    if (confettiPrefab) {
        const engine::Quat burstRotation = engine::Quat::euler(-90, 0, 0);
        engine().instantiate(confettiPrefab, transform().position(), burstRotation, confettiParent.get());
    }
    destroyWithShadow();
}

void BalloonController::onDisable() {
    // The page starts empty each time it is shown.
    if (!bursting_) destroyWithShadow();
}

void BalloonController::destroyWithShadow() {
    // The spawner makes the shadow a sibling and not a child, so it would not go away with the
    // balloon by itself.
    if (balloonShadow) engine().destroy(*balloonShadow);
    engine().destroy(object());
}
