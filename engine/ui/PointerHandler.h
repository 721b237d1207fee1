#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that follows a finger on its UI element (a joystick, a slider's bar) derives from
// this as well as from Component. A finger that goes down on a raycast target goes to the nearest
// handler on that element or above it, which then gets every move of that finger as a drag, and
// its lifting, wherever the finger goes meanwhile.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
};

}  // namespace engine
