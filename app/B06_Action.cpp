/*
 * Subscribes to the image target's state changes at start and turns each one into one of two
 * layouts. Detected and Tracked count as seen; any other state counts as lost.
 */
#include "app/B06_Action.h"

#include "engine/audio/AudioSource.h"
#include "page/B06_Pencil.h"
#include "tracking/ImageTargetBehaviour.h"

using tracking::TrackingState;

void B06_Action::onStart() {
    mTrackableBehaviour = getComponent<tracking::ImageTargetBehaviour>();
    if (mTrackableBehaviour)
        mTrackableBehaviour->RegisterTrackableEventHandler(
            *this, [this](TrackingState previous, TrackingState current) { OnTrackableStateChanged(previous, current); });
}

// The previous state is ignored, so a change between two lost states runs the lost branch again.
void B06_Action::OnTrackableStateChanged(TrackingState, TrackingState newStatus) {
    const auto setActive = [](const engine::Ref<engine::SceneObject>& object, bool active) {
        // Unassigned references are skipped, so a partly wired page still switches the objects it
        // has.
        if (object) object->setActive(active);
    };
    if (newStatus == TrackingState::Detected || newStatus == TrackingState::Tracked) {
        setActive(SetUp, true);
        setActive(PointCam, false);
        return;
    }
    setActive(SetUp, false);
    setActive(PointCam, true);
    if (pencilSC) pencilSC->PencilReady = true;
    if (sound) sound->stop();
    setActive(SetUp, false);
}
