#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tracking/TrackerSource.h"
#include "tracking/TrackingState.h"

namespace tracking {

// One page picture the tracker looks for, on the page target object. Handlers registered here
// hear every change of its tracking state as (previous, new), from the tracker's per-frame update.
class ImageTargetBehaviour : public engine::Component {
public:
    using StateHandler = std::function<void(TrackingState previous, TrackingState current)>;

    // The name the tracker knows the picture by; empty means the object's name.
    std::string targetName;

    const std::string& trackedName() const { return targetName.empty() ? object().name() : targetName; }
    TrackingState currentStatus() const { return state_; }

    // The handler lives as long as its owner component; a second registration by the same owner
    // replaces the first.
    void RegisterTrackableEventHandler(engine::Component& owner, StateHandler handler);
    void UnregisterTrackableEventHandler(const engine::Component& owner);

    // Tracker side: a new observation of this target, with where it now lies in the world (the
    // tracker works that out: the page in view at the origin, others relative to the moved
    // camera). Handlers hear it only if the state changed.
    void report(TrackingState state, const std::optional<TargetPose>& placement);

protected:
    // The tracker keeps a list of the targets instead of searching every component each frame.
    void onWake() override;
    void onDestroy() override;

private:
    struct Registration {
        engine::Ref<engine::Component> owner;
        StateHandler handler;
    };
    TrackingState state_ = TrackingState::NoPose;
    std::vector<Registration> handlers_;
};

}  // namespace tracking
