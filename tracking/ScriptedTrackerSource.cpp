/*
 * Queues scripted observations and hands the whole queue over on the next poll, so each one is
 * reported only once.
 */
#include "tracking/ScriptedTrackerSource.h"

namespace tracking {

void ScriptedTrackerSource::set(std::string target, TrackingState state, std::optional<TargetPose> pose) {
    pending_.push_back({std::move(target), state, pose});
}

std::vector<TargetObservation> ScriptedTrackerSource::poll(double) {
    std::vector<TargetObservation> out;
    out.swap(pending_);
    return out;
}

}  // namespace tracking
