#pragma once

namespace tracking {

// The page in view lies at the world origin in the x-z plane, its top edge toward +z and its
// printed side toward +y, centred: x in [-10, 10], z in [-14, 14]. The book's page pictures
// (1000 × 1400 pixels) map onto it, 50 pixels to a unit. The games' distances are made for it.
inline constexpr float kPageWidth = 20.f;
inline constexpr float kPageHeight = 28.f;

}  // namespace tracking
