/*
 * Builds Bullet's sphere for a collider and reports a radius change, so that the shape is made
 * anew.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletNative.h"

namespace engine {

void SphereCollider::setRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::createShape(Vec3 worldScale) const {
    // Signs are dropped, so mirrored objects work: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const float largest = std::max({std::fabs(worldScale.x), std::fabs(worldScale.y), std::fabs(worldScale.z)});
    return std::make_unique<btSphereShape>(std::fabs(radius_) * largest);
}

}  // namespace engine
