#pragma once

#include "engine/core/Component.h"

namespace tracking {

// Marks the camera that page poses are measured from. Tracked pages are placed relative to it.
class ARCamera : public engine::Component {};

}  // namespace tracking
