#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/physics/ForceMode.h"

namespace engine {
class Animator;
class AudioSource;
class ConstantForce;
class Rigidbody;
}  // namespace engine

// The hero: a tap jumps (from a platform, once more in the air after each landing, or always with
// infinite jump); holding the finger down pushes the jump higher for up to `jumpTime` seconds under
// the lighter jump gravity. He falls under his own gravity along -z and stands on "Platform"
// trigger volumes; each landing leaves a puff that rides along with the platform.
class RanchDarioScript : public engine::Component {
public:
    static constexpr float kGroundJumpPitch = 1;
    static constexpr float kAirJumpPitch = 1.1f;

    float initialJumpSpeed = 4;
    float jumpSpeed = 4;
    float jumpTime = 1;
    engine::Ref<engine::Rigidbody> darioRB;
    engine::Ref<engine::ConstantForce> localGravity;
    engine::Ref<engine::Animator> darioAnimator;
    float jumpGravity = 10;
    float fallGravity = 20;
    bool isGrounded = false;
    bool canAirJump = false;
    bool canInfiniteJump = false;
    engine::Prefab cloudParticles;
    bool isJumping = false;
    float jumpStartTime = 0;
    engine::Ref<engine::AudioSource> jumpSound;

    void onWake() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void Jump(float speed, engine::ForceMode mode);
    void DetectJumpTouch();
    void DetectJumpHold();

private:
    void StartJump(float pitch);
    void SetGravity(float g);
    void SetGrounded(bool grounded);
    bool screenTouched() const;
    float gameTime() const;
};
