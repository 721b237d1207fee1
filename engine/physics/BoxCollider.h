#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An axis-aligned box in the object's own space.
class BoxCollider : public Collider {
public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 size);

    std::unique_ptr<btCollisionShape> createShape(Vec3 worldScale) const override;
    Vec3 shapeParameters() const override { return size_; }

private:
    Vec3 size_ = Vec3::one();
};

}  // namespace engine
