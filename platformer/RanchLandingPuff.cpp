/*
 * Turns the time since enabling into a world size for the puff, frame by frame, until the routine
 * destroys the object.
 */
#include "platformer/RanchLandingPuff.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

void RanchLandingPuff::onEnable() {
    ApplySize(0);
    startRoutine(PuffAndVanish());
}

// The swell peaks at a quarter of the lifetime: the root of 0.25 is 0.5, where the sine reaches 1.
void RanchLandingPuff::ApplySize(float fraction) {
    // Up quickly, then slowly down to nothing: a sine's first half, leaning early.
    const float swell = std::sin(3.14159265f * std::sqrt(std::clamp(fraction, 0.f, 1.f)));
    // Under a parent stretched to 8 along x, the local x scale is divided by 8, which cancels the
    // stretch.
    const engine::Transform* parent = transform().parent();
    const engine::Vec3 parentScale = parent ? parent->lossyScale() : engine::Vec3::one();
    const auto undo = [](float s) { return std::abs(s) > 1e-6f ? 1 / s : 1.f; };
    const float scale = std::max(swell, 0.05f) * size;
    transform().setLocalScale(
        {scale * undo(parentScale.x), scale * undo(parentScale.y), scale * undo(parentScale.z)});
}

engine::Routine RanchLandingPuff::PuffAndVanish() {
    const double start = time().time();
    while (time().time() - start < lifetime) {
        ApplySize(static_cast<float>((time().time() - start) / lifetime));
        co_await engine::nextFrame();
    }
    engine().destroy(object());
}
