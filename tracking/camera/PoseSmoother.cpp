/*
 * Blends each measured pose into the pose last returned, not the last one measured, so small
 * errors fade over several images.
 */
#include "tracking/camera/PoseSmoother.h"

#include <algorithm>
#include <cmath>

namespace tracking {

TargetPose PoseSmoother::smooth(const TargetPose& measured) {
    if (!last_) {
        last_ = measured;
        return measured;
    }
    const engine::Vec3 d = measured.position - last_->position;
    // Without rotation, a move of 0.05 gives t = 0.7; from 0.0875 on, the measurement is taken
    // whole.
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float angle = engine::Quat::angle(last_->rotation, measured.rotation);
    // Jitter is millimetres and fractions of a degree; real movement is more.
    const float t = std::clamp(0.3f + distance * 8.f + angle / 8.f, 0.3f, 1.f);
    TargetPose next;
    next.position = last_->position + d * t;
    next.rotation = engine::Quat::slerp(last_->rotation, measured.rotation, t);
    last_ = next;
    return next;
}

}  // namespace tracking
