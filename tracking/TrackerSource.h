#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "tracking/TrackingState.h"

namespace tracking {

// Where a page lies relative to the AR camera, in world units (the page is kPageWidth wide),
// left-handed like the rest of the world. The page picture lies in the target's local x-z plane,
// its top edge toward +z, facing +y.
struct TargetPose {
    engine::Vec3 position;
    engine::Quat rotation;
};

// What a source reports for one target in one frame.
struct TargetObservation {
    std::string target;  // page target name, e.g. "Page05"
    TrackingState state = TrackingState::NoPose;
    std::optional<TargetPose> pose;
};

// The seam between the app's tracker and whatever sees the pages: a scripted source in tests and
// scenarios, the page picker of the desktop window, or the camera tracker. Each frame the tracker
// asks its source for the current state of every target it knows of; targets left out keep
// their last reported state.
class TrackerSource {
public:
    virtual ~TrackerSource() = default;
    virtual std::vector<TargetObservation> poll(double unscaledTime) = 0;
};

}  // namespace tracking
