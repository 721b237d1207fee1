#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

class SceneObject;

// One pointer event on a UI element. Positions are screen pixels, origin at the bottom left;
// RectTransform::screenPointToLocalPoint turns them into the element's own coordinates.
struct PointerEventData {
    int pointerId = 0;         // the finger
    Vec2 position;             // where the finger is now
    Vec2 delta;                // moved since the last event of this press
    Vec2 pressPosition;        // where it went down
    Ref<SceneObject> pressed;  // the element it went down on
};

}  // namespace engine
