#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one of the object's axes (0 x, 1 y, 2 z); `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    int direction() const { return direction_; }
    void setDirection(int axis);

    std::unique_ptr<btCollisionShape> createShape(Vec3 worldScale) const override;
    Vec3 shapeParameters() const override { return {radius_, height_, static_cast<float>(direction_)}; }

private:
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace engine
