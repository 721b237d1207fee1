/*
 * Sets a vertical velocity once at start, then destroys the object on a tap near the zone or when
 * it is hidden.
 */
#include "page/ballDrop.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

void ballDrop::onStart() {
    rb = getComponent<engine::Rigidbody>();
    if (rb) rb->setVelocity({0, playSpeed, 0});
}

void ballDrop::onTap() {
    if (!buttonZone) return;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 zone = buttonZone->transform().position();
    if (std::fabs(here.x - zone.x) < kZoneHalfSize && std::fabs(here.y - zone.y) < kZoneHalfSize)
        engine().destroy(object());
}

void ballDrop::onDisable() {
    // Disabling only this component leaves the object alive.
    if (!object().activeInHierarchy()) engine().destroy(object());
}
