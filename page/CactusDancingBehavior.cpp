/*
 * Waking caches the components, parameter hashes and layer mask that the later steps rely on.
 * Enabling starts the chosen idle, and each touch on the cactus then clears the animator's
 * parameters and draws a new dance and a new idle. The order matters, because a reset after the
 * draw would wipe out the choice.
 */
#include "page/CactusDancingBehavior.h"

#include "engine/core/Random.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "page/TouchRays.h"

void CactusDancingBehavior::onWake() {
    cactusAnimator = getComponent<engine::Animator>();
    cactusClickCollider = getComponent<engine::SphereCollider>();
    // Hashing the names once lets later calls pass integers instead of strings.
    idle0Bool = engine::Animator::stringToHash("Idle0");
    idle1Bool = engine::Animator::stringToHash("Idle1");
    idle2Bool = engine::Animator::stringToHash("Idle2");
    action0Trigger = engine::Animator::stringToHash("Action0");
    action1Trigger = engine::Animator::stringToHash("Action1");
    action2Trigger = engine::Animator::stringToHash("Action2");
    combinedLayer = engine::Layers::getMask({"Cactus", "Balloons"});
}

// Any index other than 0 or 1 gives the third idle, so an out-of-range startingIdle still selects
// one.
int CactusDancingBehavior::idleBool(int index) const {
    if (index == 0) return idle0Bool;
    if (index == 1) return idle1Bool;
    return idle2Bool;
}

void CactusDancingBehavior::onEnable() {
    if (cactusAnimator) cactusAnimator->setBool(idleBool(startingIdle), true);
}

// Clears all six parameters, so that no earlier idle stays true beside the new one and no unused
// trigger fires late.
void CactusDancingBehavior::ResetAnimatorState() {
    if (!cactusAnimator) return;
    for (const int idle : {idle0Bool, idle1Bool, idle2Bool}) cactusAnimator->setBool(idle, false);
    for (const int action : {action0Trigger, action1Trigger, action2Trigger})
        cactusAnimator->resetTrigger(action);
}

void CactusDancingBehavior::onUpdate() {
    touch_rays::forEachTouchOn(*this, sceneCamera.get(), tapRayLength, combinedLayer,
                               cactusClickCollider.get(), [this](const engine::RaycastHit&) {
                                   ResetAnimatorState();
                                   if (!cactusAnimator) return;
                                   // The two draws are independent, so any dance can lead into any
                                   // idle. The dance must lie in 0 to 2, as it indexes the
                                   // three-entry array below.
                                   const int dance = random().range(0, 3);
                                   const int idle = random().range(0, 3);
                                   const int actions[] = {action0Trigger, action1Trigger, action2Trigger};
                                   cactusAnimator->setTrigger(actions[dance]);
                                   // The trigger starts the dance, while the bool stays true until
                                   // the next reset.
                                   cactusAnimator->setBool(idleBool(idle), true);
                               });
}
