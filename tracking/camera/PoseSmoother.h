#pragma once

#include <optional>

#include "tracking/TrackerSource.h"

namespace tracking {

// Softens frame-to-frame jitter: small changes are eased in, large movements are followed at
// once so the scene does not lag behind a moving page.
class PoseSmoother {
public:
    TargetPose smooth(const TargetPose& measured);
    void reset() { last_.reset(); }

private:
    std::optional<TargetPose> last_;
};

}  // namespace tracking
