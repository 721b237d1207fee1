#include "tracking/TrackerSystem.h"

#include "engine/core/Engine.h"
#include "tracking/ARCamera.h"
#include "tracking/ImageTargetBehaviour.h"

namespace tracking {

ImageTargetBehaviour* TrackerSystem::findTarget(const std::string& name) const {
    for (ImageTargetBehaviour* target : engine_.findObjectsOfType<ImageTargetBehaviour>())
        if (target->trackedName() == name) return target;
    return nullptr;
}

void TrackerSystem::input() {
    if (!source_) return;
    const std::vector<TargetObservation> observations = source_->poll(engine_.time().unscaledTime());
    if (observations.empty()) return;
    const ARCamera* camera = engine_.findObjectOfType<ARCamera>();
    for (const TargetObservation& seen : observations)
        if (ImageTargetBehaviour* target = findTarget(seen.target))
            target->report(seen.state, seen.pose, camera ? &camera->transform() : nullptr);
}

}  // namespace tracking
