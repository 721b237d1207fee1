#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace engine {

void AnimatorSystem::add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.emplace_back(animator);
}

void AnimatorSystem::remove(Animator& animator) {
    std::erase_if(animators_, [&](const Ref<Animator>& r) { return r.get() == &animator; });
}

void AnimatorSystem::lateUpdate() {
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
    const Time& time = engine_.time();
    // Events may enable, disable or create animators: walk a copy.
    const auto current = animators_;
    for (const Ref<Animator>& animator : current) {
        if (!animator || !animator->isActiveAndEnabled()) continue;
        const bool unscaled = animator->updateMode == Animator::UpdateMode::UnscaledTime;
        animator->advance(unscaled ? time.unscaledDeltaTime() : time.deltaTime());
    }
}

}  // namespace engine
