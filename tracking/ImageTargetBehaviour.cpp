/*
 * Places a page target where the tracker reports it and tells the registered handlers when its
 * state changes. The target joins the tracker system's list on waking and leaves it when
 * destroyed.
 */
#include "tracking/ImageTargetBehaviour.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "tracking/TrackerSystem.h"

namespace tracking {

void ImageTargetBehaviour::RegisterTrackableEventHandler(engine::Component& owner, StateHandler handler) {
    UnregisterTrackableEventHandler(owner);
    handlers_.push_back({engine::Ref<engine::Component>(owner), std::move(handler)});
}

void ImageTargetBehaviour::UnregisterTrackableEventHandler(const engine::Component& owner) {
    std::erase_if(handlers_, [&](const Registration& r) { return !r.owner || r.owner.get() == &owner; });
}

void ImageTargetBehaviour::onWake() {
    engine().system<TrackerSystem>().addTarget(*this);
}

void ImageTargetBehaviour::onDestroy() {
    engine().system<TrackerSystem>().removeTarget(*this);
}

void ImageTargetBehaviour::report(TrackingState state, const std::optional<TargetPose>& placement) {
    // Done even when the state is unchanged, so the page keeps following; without a pose it stays
    // where it was.
    if (placement && state != TrackingState::NoPose) {
        transform().setPosition(placement->position);
        transform().setRotation(placement->rotation);
    }
    if (state == state_) return;
    const TrackingState previous = state_;
    state_ = state;
    // A handler may register or unregister others (or have its owner destroyed): call a copy.
    const std::vector<Registration> toCall = handlers_;
    // Checked before each call, as an earlier handler may have destroyed this owner.
    for (const Registration& r : toCall)
        if (r.owner) r.handler(previous, state);
}

}  // namespace tracking
