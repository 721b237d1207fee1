/*
 * Moves the zombie through a chain of routines: Move1 and Move2 each await one Walk and then start
 * the other. The flags isAtOne and isAtTwo, which other components also change, decide how long
 * each walk lasts.
 */
#include "zombies/ZombieMovement.h"

#include <algorithm>

#include "engine/core/Engine.h"

float ZombieMovement::drawPause() {
    return random().range(kMinPause, kMaxPause);
}

void ZombieMovement::onEnable() {
    startRoutine(Move1(drawPause()));
    // Setting the flag after the start is early enough, since Walk first tests it after a pause of
    // at least 0.5 s.
    isAtOne = true;
    isAtTwo = false;
}

engine::Routine ZombieMovement::Move1(float moveTime) {
    co_await Walk(moveTime, secondPos, startsRight ? kFacingRight : kFacingLeft, isAtOne);
    startRoutine(Move2(drawPause()));
}

engine::Routine ZombieMovement::Move2(float moveTime) {
    co_await Walk(moveTime, initialPos, startsRight ? kFacingLeft : kFacingRight, isAtTwo);
    startRoutine(Move1(drawPause()));
}

// The flag comes by reference so that a change made during the walk is seen on the next frame; a
// copy would never end the loop.
engine::Routine ZombieMovement::Walk(float moveTime, const engine::Ref<engine::SceneObject>& target,
                                     engine::Vec3 facing, const bool& walking) {
    if (flipDirection && zombieBody) zombieBody->transform().setLocalEulerAngles(facing);
    moveSpeed = random().range(kMinSpeed, kMaxSpeed);
    co_await engine::seconds(moveTime);
    while (walking) {
        if (zombieBody && target) {
            // A fixed share of the distance left each frame: the zombie slows as it nears the
            // point, and its volume there ends the walk.
            const float share = std::clamp(static_cast<float>(time().deltaTime()) * moveSpeed, 0.f, 1.f);
            engine::Transform& body = zombieBody->transform();
            // At 0.02 s a frame and speed 1.5 the share is 0.03, so 3% of the remaining distance
            // is covered.
            body.setPosition(engine::Vec3::lerp(body.position(), target->transform().position(), share));
        }
        co_await engine::nextFrame();
    }
}

// While both flags are false, Move1 and Move2 just hand over after their pauses; once ZombieHit
// sets isAtOne, the next Move1 to test it walks out.
void ZombieMovement::GoToOne() {
    isAtOne = false;
    isAtTwo = false;
    if (zombieBody && initialPos) zombieBody->transform().setPosition(initialPos->transform().position());
}
