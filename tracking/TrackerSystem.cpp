#include "tracking/TrackerSystem.h"

#include <vector>

#include "engine/core/Engine.h"
#include "tracking/ARCamera.h"
#include "tracking/ImageTargetBehaviour.h"

namespace tracking {

namespace {

// The moment the app shows a page's scene.
bool becomesFound(TrackingState previous, TrackingState current) {
    const auto found = [](TrackingState s) {
        return s == TrackingState::Detected || s == TrackingState::Tracked;
    };
    return found(current) && !found(previous);
}

}  // namespace

ImageTargetBehaviour* TrackerSystem::findTarget(const std::string& name) const {
    for (const engine::Ref<ImageTargetBehaviour>& target : targets_)
        if (target && target->isActiveAndEnabled() && target->trackedName() == name) return target.get();
    return nullptr;
}

ARCamera* TrackerSystem::arCamera() const {
    // Kept from frame to frame: searching every component for it cost more than the rest of the
    // tracker's bookkeeping.
    if (!camera_ || !camera_->isActiveAndEnabled()) camera_ = engine_.findObjectOfType<ARCamera>();
    return camera_.get();
}

void TrackerSystem::addTarget(ImageTargetBehaviour& target) {
    std::erase_if(targets_, [](const engine::Ref<ImageTargetBehaviour>& t) { return !t; });
    targets_.push_back(engine::Ref<ImageTargetBehaviour>(target));
}

void TrackerSystem::removeTarget(const ImageTargetBehaviour& target) {
    std::erase_if(targets_,
                  [&](const engine::Ref<ImageTargetBehaviour>& t) { return !t || t.get() == &target; });
}

void TrackerSystem::placeCamera(const TargetPose& pageFromCamera) const {
    ARCamera* camera = arCamera();
    if (!camera) return;
    // The page at the origin is seen at `pageFromCamera`: the camera is that pose, inverted.
    const engine::Quat rotation = pageFromCamera.rotation.inverse();
    camera->transform().setRotation(rotation);
    camera->transform().setPosition(-(rotation * pageFromCamera.position));
}

void TrackerSystem::input() {
    // Until the page targets are up (the main scene loading) what the source sees could reach no
    // one: it waits, and a recording or a scripted find is not used up unseen.
    if (!source_ || targets_.empty()) return;
    const std::vector<TargetObservation> observations = source_->poll(engine_.time().unscaledTime());
    if (observations.empty()) return;

    struct Seen {
        ImageTargetBehaviour& target;
        const TargetObservation& observation;
    };
    std::vector<Seen> seen;
    for (const TargetObservation& o : observations)
        if (ImageTargetBehaviour* target = findTarget(o.target)) seen.push_back({*target, o});

    // Settle the page in view and the camera first, so that every handler (which may show a
    // page scene) already sees the world as it is this frame.
    for (const Seen& s : seen)
        if (becomesFound(s.target.currentStatus(), s.observation.state)) pageInView_ = &s.target;
    const auto hasPose = [](const TargetObservation& o) {
        return o.pose && o.state != TrackingState::NoPose;
    };
    for (const Seen& s : seen)
        if (&s.target == pageInView_.get() && hasPose(s.observation)) placeCamera(*s.observation.pose);

    const ARCamera* camera = arCamera();
    for (const Seen& s : seen) {
        std::optional<TargetPose> placement;
        if (&s.target == pageInView_.get()) {
            placement = TargetPose{{}, engine::Quat::identity()};
        } else if (hasPose(s.observation)) {
            placement = *s.observation.pose;
            if (camera) {
                placement->position = camera->transform().transformPoint(s.observation.pose->position);
                placement->rotation = camera->transform().rotation() * s.observation.pose->rotation;
            }
        }
        s.target.report(s.observation.state, placement);
    }
}

}  // namespace tracking
