/*
 * Filters this frame's touches and casts those left into the physics world, collecting the points
 * they hit. A ray that meets nothing adds no point, so the result's indices need not match those
 * of the touches.
 */
#include "stickers/PageSurfaceTaps.h"

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

std::vector<engine::Vec3> PageSurfaceTaps::hitPointsOffUI(
    engine::Engine& engine, const engine::Camera& camera, int layerMask, float maxLength,
    const std::function<bool(const engine::Touch&)>& accept) {
    std::vector<engine::Vec3> points;
    const engine::EventSystem& ui = engine.system<engine::EventSystem>();
    engine::PhysicsWorld& physics = engine.system<engine::PhysicsWorld>();
    for (const engine::Touch& touch : engine.system<engine::Input>().touches()) {
        if (touch.phase != engine::TouchPhase::Began || ui.isPointerOverUI(touch.fingerId)) continue;
        // Calling an empty std::function throws, so the default argument, which accepts every
        // touch, is tested for first.
        if (accept && !accept(touch)) continue;
        if (const auto hit = physics.raycast(camera.screenPointToRay(touch.position), maxLength, layerMask))
            points.push_back(hit->point);
    }
    return points;
}
