#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/math/Vec2.h"

namespace engine {

class Button;
class Engine;
class Graphic;
class SceneObject;

// The UI side of touches: which UI element lies under a point, whether a finger is over one, and
// clicks. A touch that begins over a UI element belongs to the UI; a button is clicked when a
// touch that began on it ends on it, if it is active and interactable then.
class EventSystem : public EngineSystem {
public:
    // Stands for the mouse pointer in isPointerOverUI.
    static constexpr int kMousePointerId = -1;

    explicit EventSystem(Engine& engine) : engine_(engine) {}

    // The topmost active raycast target of a canvas under the point, or null.
    Graphic* graphicAt(Vec2 screenPoint) const;
    SceneObject* elementAt(Vec2 screenPoint) const;
    bool isPointerOverUI(Vec2 screenPoint) const { return graphicAt(screenPoint) != nullptr; }
    // Whether this frame's touch of the finger (or the mouse, for kMousePointerId) is over a UI element.
    bool isPointerOverUI(int fingerId) const;

    // Input side: one touch of this frame. True when the touch belongs to the UI.
    bool handleTouch(const Touch& touch);

private:
    struct Press {
        int fingerId;
        Ref<Button> button;
    };
    static Button* buttonOf(const Graphic* graphic);

    Engine& engine_;
    std::vector<Press> presses_;
};

}  // namespace engine
