/*
 * Splits the jump between two callbacks: the frame update starts and ends jumps from touch phases,
 * while the physics step adds lift for a held finger or puts the fall gravity back. They meet in
 * isJumping and jumpStartTime, which StartJump sets and the hold check reads. Trigger volumes
 * decide isGrounded, and solid contacts hand back the air jump.
 */
#include "platformer/RanchDarioScript.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "platformer/PlatformerNames.h"

void RanchDarioScript::onWake() {
    jumpSound = getComponent<engine::AudioSource>();
}

bool RanchDarioScript::screenTouched() const {
    return engine().system<engine::Input>().anyKey();
}

float RanchDarioScript::gameTime() const {
    return static_cast<float>(time().time());
}

void RanchDarioScript::onUpdate() {
    // The frame in which the last finger lifts no longer counts as touched, but its ended touch
    // must still reach the jump control, or the jump it started could be held on by the next finger.
    if (screenTouched() || !engine().system<engine::Input>().touches().empty()) DetectJumpTouch();
}

void RanchDarioScript::onPhysicsStep() {
    if (screenTouched())
        DetectJumpHold();
    else
        SetGravity(fallGravity);
}

void RanchDarioScript::DetectJumpTouch() {
    const engine::EventSystem& ui = engine().system<engine::EventSystem>();
    // A jump plays a sound and sets an animator; neither adds touches, but work from a copy anyway.
    const std::vector<engine::Touch> touches = engine().system<engine::Input>().touches();
    for (const engine::Touch& touch : touches) {
        if (touch.phase == engine::TouchPhase::Began) {
            // Taps on buttons (pause, start, restart) belong to the buttons.
            if (ui.isPointerOverUI(touch.fingerId)) continue;
            // Ground and infinite jumps are tried first, so they leave the air jump unspent.
            if (isGrounded || canInfiniteJump) {
                StartJump(kGroundJumpPitch);
            } else if (canAirJump) {
                StartJump(kAirJumpPitch);
                canAirJump = false;
            }
        } else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            isJumping = false;
        }
    }
}

void RanchDarioScript::StartJump(float pitch) {
    isJumping = true;
    jumpStartTime = gameTime();
    SetGravity(jumpGravity);
    // Clearing the velocity makes each jump start alike. Falling at 6 with a jump speed of 4, he
    // rises at 4; without this line he would still fall at 2.
    if (darioRB) darioRB->setVelocity({});
    Jump(initialJumpSpeed, engine::ForceMode::VelocityChange);
    if (darioAnimator) darioAnimator->setTrigger(platformer::kJumpTrigger);
    if (jumpSound) {
        jumpSound->pitch = pitch;
        jumpSound->play();
    }
}

void RanchDarioScript::DetectJumpHold() {
    for (const engine::Touch& touch : engine().system<engine::Input>().touches()) {
        if (touch.phase != engine::TouchPhase::Moved && touch.phase != engine::TouchPhase::Stationary)
            continue;
        // With a jumpTime of 1, a jump begun at 10 s is pushed until just before 11 s. After that
        // isJumping is cleared, so a finger that stays down cannot lift him again without a new
        // touch.
        if (gameTime() < jumpStartTime + jumpTime && isJumping) {
            Jump(jumpSpeed, engine::ForceMode::Force);
        } else {
            SetGravity(fallGravity);
            isJumping = false;
        }
    }
}

void RanchDarioScript::Jump(float speed, engine::ForceMode mode) {
    if (darioRB) darioRB->addForce({0, 0, speed}, mode);
}

void RanchDarioScript::SetGravity(float g) {
    // Callers pass gravity as a positive number; the sign is turned here to pull along -z.
    if (localGravity) localGravity->setForce({0, 0, -g});
}

void RanchDarioScript::SetGrounded(bool grounded) {
    isGrounded = grounded;
    if (darioAnimator) darioAnimator->setBool(platformer::kGroundedBool, grounded);
}

void RanchDarioScript::onTriggerEnter(engine::Collider& other) {
    if (other.object().compareTag(platformer::kPlatformTag)) SetGrounded(true);
}

void RanchDarioScript::onTriggerExit(engine::Collider& other) {
    if (other.object().compareTag(platformer::kPlatformTag)) SetGrounded(false);
}

void RanchDarioScript::onCollisionEnter(const engine::Collision& collision) {
    engine::SceneObject* platform = collision.gameObject();
    if (!platform || !platform->compareTag(platformer::kPlatformTag)) return;
    // The puff needs a contact point to be placed at, so a collision reported without contacts
    // leaves none.
    if (cloudParticles && !collision.contacts.empty()) {
        engine::SceneObject& puff = engine().instantiate(cloudParticles, collision.contacts.back().point,
                                                         engine::Quat::identity(), platform);
        puff.transform().rotate({90, 0, 0});
    }
    // Touching a platform is not enough: unless a trigger volume has already grounded him, as when
    // he bumps one from the side, the air jump stays spent.
    if (isGrounded) canAirJump = true;
}
