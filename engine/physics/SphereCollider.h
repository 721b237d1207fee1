#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere; its radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

    std::unique_ptr<btCollisionShape> createShape(Vec3 worldScale) const override;
    Vec3 shapeParameters() const override { return {radius_, 0, 0}; }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
