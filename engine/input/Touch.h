#pragma once

#include "engine/math/Vec2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during this frame. Positions are pixels, origin at the bottom left.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // moved since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

}  // namespace engine
