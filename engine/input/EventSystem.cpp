/*
 * Routes touches to the UI. When a touch begins, handleTouch() finds the graphic under it, moves
 * the keyboard focus and records a Press holding the button and pointer handler found there. Later
 * phases look the Press up by finger id, so a drag stays with the element it began on, wherever
 * the finger goes. The end of the touch removes the Press, tells the handler and may click the
 * button. Button and handler are fetched from the Press again at each use and tested for null, as
 * they may go away during a touch.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/OnScreenKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

Graphic* EventSystem::graphicAt(Vec2 screenPoint) const { return UiRaycaster::topmost(engine_, screenPoint); }

SceneObject* EventSystem::elementAt(Vec2 screenPoint) const {
    Graphic* graphic = graphicAt(screenPoint);
    return graphic ? &graphic->object() : nullptr;
}

// False as well when there is no Input system or the finger has no touch this frame.
bool EventSystem::isPointerOverUI(int fingerId) const {
    const Input* input = engine_.findSystem<Input>();
    if (!input) return false;
    if (fingerId == kMousePointerId) return isPointerOverUI(input->mousePosition());
    const Touch* touch = input->findTouch(fingerId);
    return touch && isPointerOverUI(touch->position);
}

Button* EventSystem::buttonOf(const Graphic* graphic) {
    return graphic ? graphic->object().getComponentInParent<Button>() : nullptr;
}

// Walks from the graphic's object up through its parents. A disabled handler is passed over, so an
// active one further up can take the touch.
Component* EventSystem::pointerHandlerOf(const Graphic& graphic) {
    for (const SceneObject* o = &graphic.object(); o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled()) return c.get();
    return nullptr;
}

// Called for each touch that begins, with null when it hit no UI, which only takes the focus away.
// A tap on the field that already has the keyboard does not deactivate it first.
void EventSystem::moveFocus(const Graphic* graphic) {
    InputField* tapped = graphic ? graphic->object().getComponentInParent<InputField>() : nullptr;
    if (auto* focused = dynamic_cast<InputField*>(engine_.system<OnScreenKeyboard>().owner());
        focused && focused != tapped)
        focused->deactivateInputField();
    if (tapped) tapped->activateInputField();
}

template <class Call>
void EventSystem::tellHandler(const Press& press, const Touch& touch, Call call) {
    Component* component = press.handler.get();
    if (!component || !component->isActiveAndEnabled()) return;
    PointerEventData event;
    event.pointerId = touch.fingerId;
    event.position = touch.position;
    // Measured from the last position this press recorded, so it is zero on pointer down.
    event.delta = touch.position - press.lastPosition;
    event.pressPosition = press.pressPosition;
    event.pressed = press.pressed;
    // The reference cast holds because pointerHandlerOf() returns only components that pass the
    // same cast.
    call(dynamic_cast<PointerHandler&>(*component), event);
}

bool EventSystem::handleTouch(const Touch& touch) {
    auto press = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.fingerId == touch.fingerId; });
    switch (touch.phase) {
        case TouchPhase::Began: {
            // A press left over from the same finger is dropped without telling its handler, so a
            // finger has at most one entry.
            if (press != presses_.end()) presses_.erase(press);
            const Graphic* graphic = graphicAt(touch.position);
            moveFocus(graphic);
            if (!graphic) return false;
            Press started{touch.fingerId,
                          Ref<Button>(buttonOf(graphic)),
                          Ref<Component>(pointerHandlerOf(*graphic)),
                          touch.position,
                          touch.position,
                          Ref<SceneObject>(&graphic->object())};
            presses_.push_back(started);
            tellHandler(started, touch,
                        [](PointerHandler& h, const PointerEventData& e) { h.onPointerDown(e); });
            return true;
        }
        case TouchPhase::Moved: {
            if (press == presses_.end()) return false;
            // A move without a change of position sends no drag, yet the touch still counts as the
            // UI's.
            if (touch.position != press->lastPosition) {
                tellHandler(*press, touch, [](PointerHandler& h, const PointerEventData& e) { h.onDrag(e); });
                press->lastPosition = touch.position;
            }
            return true;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            if (press == presses_.end()) return false;
            // Copied and erased before any callback runs, so code that comes back into
            // handleTouch() no longer finds this press, and changes to presses_ cannot affect the
            // copy.
            const Press ended = *press;
            presses_.erase(press);
            tellHandler(ended, touch, [](PointerHandler& h, const PointerEventData& e) { h.onPointerUp(e); });
            Button* pressed = ended.button.get();
            // A cancelled touch does not click. Only the button under the lifting finger matters,
            // so sliding off and back on still clicks.
            if (touch.phase == TouchPhase::Ended && pressed &&
                buttonOf(graphicAt(touch.position)) == pressed) {
                if (clickObserver_ && pressed->isInteractable()) clickObserver_(*pressed);
                pressed->click();
            }
            return true;
        }
        // A resting touch has nothing to report, but stays the UI's if it began there.
        default:
            return press != presses_.end();
    }
}

}  // namespace engine
