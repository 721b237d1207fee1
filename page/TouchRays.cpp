/*
 * Turns new touches into ray hits on one collider. Each touch is filtered by phase, then by UI,
 * and only then costs a raycast; without a camera, target, input or physics nothing happens.
 */
#include "page/TouchRays.h"

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace touch_rays {

void forEachTouchOn(const engine::Component& owner, const engine::Camera* camera, float length, int layerMask,
                    const engine::Collider* target,
                    const std::function<void(const engine::RaycastHit&)>& touched) {
    if (!camera || !target) return;
    engine::Engine& engine = owner.engine();
    const auto* input = engine.findSystem<engine::Input>();
    auto* physics = engine.findSystem<engine::PhysicsWorld>();
    if (!input || !physics) return;
    // The event system is optional: without one, no touch counts as being on the UI.
    const auto* events = engine.findSystem<engine::EventSystem>();
    for (const engine::Touch& touch : input->touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        if (events && events->isPointerOverUI(touch.fingerId)) continue;
        const std::optional<engine::RaycastHit> hit = physics->raycast(
            camera->screenPointToRay(touch.position), length, layerMask, engine::TriggerInteraction::Collide);
        // A hit on another collider is dropped, which is how something in front shields the
        // target.
        if (hit && hit->collider == target) touched(*hit);
    }
}

}  // namespace touch_rays
