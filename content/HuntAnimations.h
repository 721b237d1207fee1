#pragma once

#include "engine/anim/AnimatorController.h"

// The animations of the hunt's pictures: stars, trophies and stickers falling into place in the
// display and the menu, and the 3D trophy element's platform, stars and cup.
namespace content {

// "FallInPlace" (a trigger): dropped from above, large, onto its place.
engine::AnimatorController fallInPlaceController(float dropHeight);
// A bool parameter switches between resting and a looping showcase (bob and spin).
engine::AnimatorController showcaseController(const char* parameter, float height);
// "shouldOpen": the platform swells and turns while it holds.
engine::AnimatorController platformController();

}  // namespace content
