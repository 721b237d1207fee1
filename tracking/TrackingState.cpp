/*
 * Gives each tracking state its upper-case name as a string literal, so the caller frees nothing;
 * a value outside the enum gives "UNKNOWN".
 */
#include "tracking/TrackingState.h"

namespace tracking {

const char* toString(TrackingState state) {
    switch (state) {
        case TrackingState::NoPose: return "NO_POSE";
        case TrackingState::Limited: return "LIMITED";
        case TrackingState::Detected: return "DETECTED";
        case TrackingState::Tracked: return "TRACKED";
        case TrackingState::ExtendedTracked: return "EXTENDED_TRACKED";
    }
    return "UNKNOWN";
}

}  // namespace tracking
