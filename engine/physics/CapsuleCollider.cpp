/*
 * Keeps a capsule's measures and builds the matching Bullet capsule for a world scale. The setters
 * report only real changes, so setting the same value again causes no rebuild.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/BulletNative.h"

namespace engine {

void CapsuleCollider::setRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    if (height_ == height) return;
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    // Clamped before the comparison, so passing 5 while the axis is already 2 counts as no change.
    axis = std::clamp(axis, 0, 2);
    if (direction_ == axis) return;
    direction_ = axis;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::createShape(Vec3 worldScale) const {
    const std::array<float, 3> s{std::fabs(worldScale.x), std::fabs(worldScale.y), std::fabs(worldScale.z)};
    const auto along = static_cast<std::size_t>(direction_);
    float across = 0;
    // The cross-section must stay round, so the larger of the two sideways scales applies to the
    // radius.
    for (std::size_t i = 0; i < 3; ++i)
        if (i != along) across = std::max(across, s[i]);
    const float radius = std::fabs(radius_) * across;
    // The straight part between the caps; a capsule shorter than its diameter is a sphere.
    const float straight = std::max(0.f, std::fabs(height_) * s[along] - 2 * radius);
    // Bullet wants the straight length, not the full height: radius 0.5 and height 2 at scale 1
    // leave 1.
    switch (direction_) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, straight);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, straight);
        default: return std::make_unique<btCapsuleShape>(radius, straight);
    }
}

}  // namespace engine
