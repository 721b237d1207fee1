/*
 * Converts points between world, viewport and screen pixels, and builds the camera's matrices and
 * picking rays. The screen methods scale by the screen size and leave the geometry to the viewport
 * ones. Both directions take the view's spread from halfExtent(), which is what lets one undo the
 * other. Results are worked out afresh on each call, so a moved camera or resized screen counts at
 * once.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
constexpr std::string_view kMainCameraTag = "MainCamera";
}

Camera* Camera::main(const Engine& engine) {
    Camera* marked = nullptr;
    // A tagged camera wins at once; a marked one is only remembered, since a tagged one may still
    // follow. Null when there is neither.
    for (Camera* camera : engine.findObjectsOfType<Camera>()) {
        if (camera->taggedMain()) return camera;
        if (!marked && camera->markedMain) marked = camera;
    }
    return marked;
}

bool Camera::taggedMain() const { return object().compareTag(kMainCameraTag); }

Vec2 Camera::screenSize() const {
    // Without a Screen system, a temporary one supplies the default 1080 by 1920.
    const Screen* screen = engine().findSystem<Screen>();
    return screen ? screen->size() : Screen(engine()).size();
}

float Camera::aspect() const {
    const Vec2 size = screenSize();
    return size.y > 0 ? size.x / size.y : 1.f;
}

Mat4 Camera::projectionMatrix() const {
    return orthographic ? Mat4::orthographic(orthographicSize, aspect(), nearClipPlane, farClipPlane)
                        : Mat4::perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Mat4 Camera::worldToCameraMatrix() const {
    return Mat4::trs(transform().position(), transform().rotation(), Vec3::one()).inverse();
}

Vec2 Camera::halfExtent() const {
    // At 60 degrees the half height is tan(30°), about 0.577; a 1080 by 1920 screen then gives a
    // half width of about 0.325.
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * mathf::deg2Rad * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Vec3 local = transform().rotation().inverse() * (world - transform().position());
    const Vec2 half = halfExtent();
    // Points level with the camera have no perspective place; keep them finite.
    const float divisor = orthographic ? 1.f : (std::fabs(local.z) > 1e-6f ? local.z : 1e-6f);
    // Behind a perspective camera the divisor is negative, which mirrors x and y; the negative z
    // tells such points apart.
    const float ndcX = local.x / (divisor * half.x);
    const float ndcY = local.y / (divisor * half.y);
    return {(ndcX + 1) * 0.5f, (ndcY + 1) * 0.5f, local.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 v = worldToViewportPoint(world);
    const Vec2 size = screenSize();
    return {v.x * size.x, v.y * size.y, v.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewportPoint) const {
    const Vec2 half = halfExtent();
    const float ndcX = viewportPoint.x * 2 - 1;
    const float ndcY = viewportPoint.y * 2 - 1;
    // A perspective view widens with distance, so z = 0 gives the camera's own position whatever x
    // and y are.
    const float spread = orthographic ? 1.f : viewportPoint.z;
    const Vec3 local{ndcX * half.x * spread, ndcY * half.y * spread, viewportPoint.z};
    return transform().position() + transform().rotation() * local;
}

Vec3 Camera::screenToWorldPoint(Vec3 screenPoint) const {
    const Vec2 size = screenSize();
    return viewportToWorldPoint({screenPoint.x / size.x, screenPoint.y / size.y, screenPoint.z});
}

Ray Camera::viewportPointToRay(Vec2 viewportPoint) const {
    const Vec3 onNear = viewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane});
    // Perspective rays fan out from the camera; orthographic ones run parallel.
    const Vec3 direction = orthographic ? transform().forward() : onNear - transform().position();
    return Ray(onNear, direction);
}

Ray Camera::screenPointToRay(Vec2 screenPoint) const {
    const Vec2 size = screenSize();
    return viewportPointToRay({screenPoint.x / size.x, screenPoint.y / size.y});
}

}  // namespace engine
