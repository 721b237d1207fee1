/*
 * Turns a box's size and world scale into a Bullet box, reporting only real size changes.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/BulletNative.h"

namespace engine {

void BoxCollider::setSize(Vec3 size) {
    if (size_ == size) return;
    size_ = size;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::createShape(Vec3 worldScale) const {
    // Bullet takes half extents, made positive below because a mirroring scale is negative.
    const Vec3 half = Vec3::scale(size_, worldScale) * 0.5f;
    return std::make_unique<btBoxShape>(btVector3(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)));
}

}  // namespace engine
