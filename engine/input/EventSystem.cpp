#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

Graphic* EventSystem::graphicAt(Vec2 screenPoint) const { return UiRaycaster::topmost(engine_, screenPoint); }

SceneObject* EventSystem::elementAt(Vec2 screenPoint) const {
    Graphic* graphic = graphicAt(screenPoint);
    return graphic ? &graphic->object() : nullptr;
}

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

bool EventSystem::handleTouch(const Touch& touch) {
    auto press = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.fingerId == touch.fingerId; });
    switch (touch.phase) {
        case TouchPhase::Began: {
            if (press != presses_.end()) presses_.erase(press);
            const Graphic* graphic = graphicAt(touch.position);
            if (!graphic) return false;
            presses_.push_back({touch.fingerId, Ref<Button>(buttonOf(graphic))});
            return true;
        }
        case TouchPhase::Ended: {
            if (press == presses_.end()) return false;
            Button* pressed = press->button.get();
            presses_.erase(press);
            if (pressed && buttonOf(graphicAt(touch.position)) == pressed) pressed->click();
            return true;
        }
        case TouchPhase::Canceled:
            if (press == presses_.end()) return false;
            presses_.erase(press);
            return true;
        default:
            return press != presses_.end();
    }
}

}  // namespace engine
