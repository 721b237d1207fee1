#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

class Engine;

// Looks along its object's +z. Perspective (a vertical field of view) or orthographic (half the
// view's height in world units). Screen points are pixels of the engine's screen, origin at the
// bottom left; viewport points run 0..1 across the screen.
class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60;  // degrees, vertical
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;     // cameras with a higher depth draw over lower ones
    int cullingMask = ~0;  // the layers it shows
    Color backgroundColor = Color::black();
    // Marks the main camera where its object is not tagged "MainCamera".
    bool markedMain = false;

    // The active camera on an object tagged "MainCamera", or else the first one marked main.
    static Camera* main(const Engine& engine);
    // Whether its object carries the main camera's tag.
    bool taggedMain() const;

    // Width over height of the screen.
    float aspect() const;
    Vec2 screenSize() const;
    Mat4 projectionMatrix() const;
    // World to the camera's own axes (scale ignored).
    Mat4 worldToCameraMatrix() const;

    // From the near plane through the point, into the scene.
    Ray screenPointToRay(Vec2 screenPoint) const;
    Ray viewportPointToRay(Vec2 viewportPoint) const;
    // x, y in pixels; z the distance in front of the camera along its view direction.
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 worldToViewportPoint(Vec3 world) const;
    // `screenPoint.z` is the distance in front of the camera.
    Vec3 screenToWorldPoint(Vec3 screenPoint) const;
    Vec3 viewportToWorldPoint(Vec3 viewportPoint) const;

private:
    // Half the view's width and height at one unit in front (perspective) or in all (orthographic).
    Vec2 halfExtent() const;
};

}  // namespace engine
