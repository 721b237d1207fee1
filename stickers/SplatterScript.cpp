/*
 * Squirts a copy of the chosen splat prefab wherever a touch off the UI meets the page. onUpdate
 * collects the hits, Squirt makes a child object with a random turn, and AdjustSplatterPosition
 * moves it inside the page area and gives it the current sorting order.
 */
#include "stickers/SplatterScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "stickers/PageArea.h"
#include "stickers/PageSurfaceTaps.h"

void SplatterScript::onEnable() {
    pageLayer = engine::Layers::getMask({kPageLayer});
}

void SplatterScript::onUpdate() {
    if (!sceneCamera) return;
    const auto hits = PageSurfaceTaps::hitPointsOffUI(engine(), *sceneCamera, pageLayer, kMaxRayLength);
    for (const engine::Vec3& hit : hits) Squirt(hit);
}

void SplatterScript::Squirt(engine::Vec3 hitPoint) {
    const engine::Prefab& splat = spriteToSplat == 0 ? ketchupSprite : mustardSprite;
    // Without a prefab the tap is dropped and no sorting order is used up.
    if (!splat) return;
    const engine::Quat turn = engine::Quat::euler(90, 0, random().range(0.f, 360.f));
    engine::SceneObject& copy =
        engine().instantiate(splat, {hitPoint.x, kSplatHeight, hitPoint.z}, turn, &object());
    AdjustSplatterPosition(copy);
    // Raised only after the splat has taken its order: the first gets 0 and the next 1, which
    // draws it above.
    ++currentSortingOrder;
}

void SplatterScript::AdjustSplatterPosition(engine::SceneObject& splatterToAdjust) const {
    engine::Transform& placement = splatterToAdjust.transform();
    const engine::Vec3 centre = origin ? origin->transform().position() : engine::Vec3{};
    const engine::Vec3 at = placement.position();
    const engine::Vec3 inside = PageArea::keepInside(at, centre, kHalfWidth, kHalfDepth);
    // With the origin at x 2 the limits are -3 and 7, so a splat at x 9 moves to 7; one already
    // inside keeps its position.
    if (inside.x != at.x || inside.z != at.z) placement.setPosition({inside.x, kSplatHeight, inside.z});
    if (auto* renderer = splatterToAdjust.getComponent<engine::SpriteRenderer>())
        renderer->sortingOrder = currentSortingOrder;
}

void SplatterScript::AssignSplatValue(int splatValue) {
    spriteToSplat = splatValue;
}

void SplatterScript::SetIndicatorPosition(engine::SceneObject* newParent) {
    if (!indicator || !newParent) return;
    indicator->setParent(newParent, false);
    // Unlike the sticker markers, this one stands upright whatever its button's turn.
    indicator->transform().setRotation(engine::Quat::identity());
}
