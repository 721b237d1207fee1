#pragma once

namespace tracking {

// The tracker's view of one page target, in the numbering the page handlers expect.
enum class TrackingState : int {
    NoPose = 0,
    Limited = 1,
    Detected = 2,
    Tracked = 3,
    ExtendedTracked = 4,
};

const char* toString(TrackingState state);

}  // namespace tracking
