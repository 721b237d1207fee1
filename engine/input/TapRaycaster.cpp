/*
 * Turns a screen point into a ray and passes a tap to the object it hits; the tap uses the plain
 * lookup, so both reach the same collider.
 */
#include "engine/input/TapRaycaster.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {

Collider* TapRaycaster::colliderAt(Engine& engine, Vec2 screenPoint) {
    const Camera* camera = Camera::main(engine);
    if (!camera) return nullptr;
    // The ray's length is the clip distance: near 1 and far 101 give 100.
    const auto hit = engine.system<PhysicsWorld>().raycast(
        camera->screenPointToRay(screenPoint), camera->farClipPlane - camera->nearClipPlane,
        camera->cullingMask & Layers::kDefaultRaycastLayers, TriggerInteraction::Collide);
    return hit ? hit->collider.get() : nullptr;
}

Collider* TapRaycaster::tap(Engine& engine, Vec2 screenPoint) {
    Collider* collider = colliderAt(engine, screenPoint);
    if (!collider) return nullptr;
    // A handler may destroy or add components: call through references taken beforehand.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : collider->object().components()) receivers.emplace_back(c.get());
    // Checked just before each call, so a component that an earlier handler disabled gets no tap.
    for (const Ref<Component>& c : receivers)
        if (c && c->isActiveAndEnabled()) c->onTap();
    return collider;
}

}  // namespace engine
