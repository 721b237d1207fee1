/*
 * Advances the scaled and unscaled clocks by one frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::beginFrame(double unscaledDelta) {
    // A 2 s stall counts as 1/3 s, and a negative delta as 0.
    unscaledDeltaTime_ = std::clamp(unscaledDelta, 0.0, kMaxFrameDelta);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace engine
