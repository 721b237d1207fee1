/*
 * Turns a finger's position on the base image into a stored input vector, which derived sticks
 * read through the axis getters. Pressing and dragging share one path. An axis that is exactly
 * zero falls back to the keyboard.
 */
#include "page/JoystickKnob.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

void JoystickKnob::OnDrag(const engine::PointerEventData& e) {
    if (!bgImg) return;
    engine::RectTransform* base = bgImg->rectTransform();
    if (!base) return;
    const std::optional<engine::Vec2> local = base->screenPointToLocalPoint(e.position);
    if (!local) return;
    const engine::Rect size = base->rect();
    // An empty base would make the divisions below divide by zero.
    if (size.width <= 0 || size.height <= 0) return;
    // On a base 200 wide, a local x of 50 gives 2 * 50 / 200 = 0.5, and the knob then moves 0.5 *
    // 200 / 3, about 33.
    inputVector = {2 * local->x / size.width, 0, 2 * local->y / size.height};
    // Keeps diagonals no faster than straight pushes: (1, 0, 1) becomes about (0.71, 0, 0.71).
    if (inputVector.length() > 1) inputVector = inputVector.normalized();
    if (joystickImg && joystickImg->rectTransform())
        joystickImg->rectTransform()->setAnchoredPosition(
            {inputVector.x * size.width * kKnobReach, inputVector.z * size.height * kKnobReach});
}

void JoystickKnob::OnPointerUp(const engine::PointerEventData&) {
    inputVector = engine::Vec3::zero();
    if (joystickImg && joystickImg->rectTransform())
        joystickImg->rectTransform()->setAnchoredPosition({0, 0});
    // Runs after the vector is cleared, so the hook sees keyboard input at most.
    released();
}

float JoystickKnob::keyAxis(bool horizontal) const {
    const auto* input = engine().findSystem<engine::Input>();
    if (!input) return 0;
    using engine::KeyCode;
    const bool plus = horizontal ? input->getKey(KeyCode::RightArrow) || input->getKey(KeyCode::D)
                                 : input->getKey(KeyCode::UpArrow) || input->getKey(KeyCode::W);
    const bool minus = horizontal ? input->getKey(KeyCode::LeftArrow) || input->getKey(KeyCode::A)
                                  : input->getKey(KeyCode::DownArrow) || input->getKey(KeyCode::S);
    // Opposite keys held together cancel to 0.
    return (plus ? 1.f : 0.f) - (minus ? 1.f : 0.f);
}

float JoystickKnob::Horizontal() const {
    return inputVector.x != 0 ? inputVector.x : keyAxis(true);
}

float JoystickKnob::Vertical() const {
    return inputVector.z != 0 ? inputVector.z : keyAxis(false);
}

float JoystickKnob::Directional() const {
    if (ZControl) return inputVector.y != 0 ? inputVector.y : keyAxis(false);
    return character ? character->velocity().z : 0;
}
