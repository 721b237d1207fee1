#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace engine {

void AnimatorSystem::add(Animator& animator) { animators_.add(animator); }

void AnimatorSystem::remove(Animator& animator) { animators_.remove(animator); }

void AnimatorSystem::lateUpdate() {
    const Time& time = engine_.time();
    // A snapshot, and a fresh check of each: events may enable, disable or destroy animators.
    for (Animator* animator : animators_.snapshot()) {
        if (!animator->isActiveAndEnabled()) continue;
        const bool unscaled = animator->updateMode == Animator::UpdateMode::UnscaledTime;
        animator->advance(unscaled ? time.unscaledDeltaTime() : time.deltaTime());
    }
}

}  // namespace engine
