#pragma once

// Game time is a running sum of frame durations, and durations come from float fields: a span
// of n whole frames must count as over on the n-th frame, not one frame later.
inline constexpr double kGameTimeTolerance = 1e-6;

inline bool stillBefore(double now, double deadline) { return now + kGameTimeTolerance < deadline; }
