#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tracking/TrackerSource.h"

namespace tracking {

// A source driven by tests and scenarios: what is set here is reported on the tracker's next
// update, in the order it was set.
class ScriptedTrackerSource : public TrackerSource {
public:
    void set(std::string target, TrackingState state, std::optional<TargetPose> pose = std::nullopt);
    void find(std::string target) { set(std::move(target), TrackingState::Tracked); }
    void lose(std::string target) { set(std::move(target), TrackingState::NoPose); }

    std::vector<TargetObservation> poll(double unscaledTime) override;

private:
    std::vector<TargetObservation> pending_;
};

}  // namespace tracking
