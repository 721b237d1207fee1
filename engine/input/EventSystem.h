#pragma once

#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/math/Vec2.h"

namespace engine {

class Button;
class Component;
class Engine;
class Graphic;
class SceneObject;

// The UI side of touches: which UI element lies under a point, whether a finger is over one, and
// clicks. A touch that begins over a UI element belongs to the UI; a button is clicked when a
// touch that began on it ends on it, if it is active and interactable then. The element's nearest
// PointerHandler follows the finger (down, drags, up). A touch that begins on an input field
// gives it the keyboard focus; one that begins anywhere else takes the focus away.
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

    // Told of each click a touch makes, before the button acts on it (recorders).
    using ClickObserver = std::function<void(const Button& clicked)>;
    void setClickObserver(ClickObserver observer) { clickObserver_ = std::move(observer); }

private:
    struct Press {
        int fingerId;
        Ref<Button> button;
        Ref<Component> handler;  // a PointerHandler
        Vec2 pressPosition;
        Vec2 lastPosition;
        Ref<SceneObject> pressed;
    };
    static Button* buttonOf(const Graphic* graphic);
    static Component* pointerHandlerOf(const Graphic& graphic);
    void moveFocus(const Graphic* graphic);
    // Tells the press's handler, if it is still there and active.
    template <class Call>
    static void tellHandler(const Press& press, const Touch& touch, Call call);

    Engine& engine_;
    std::vector<Press> presses_;
    ClickObserver clickObserver_;
};

}  // namespace engine
