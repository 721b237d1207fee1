#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"

// An on-screen joystick: a finger on the base pulls the knob up to a third of the base's size
// from its centre, and the knob's offset is the stick's input, each component in [-1, 1] and
// the whole of length 1 at most. Without a finger on it the arrow keys (or W A S D) steer.
class JoystickKnob : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float kKnobReach = 1.f / 3;

    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Image> joystickImg;
    engine::Vec3 inputVector;
    bool ZControl = false;
    engine::Ref<engine::Rigidbody> character;
    // Units per second at full tilt: the stick's output is a velocity at the page's scale.
    float speed = 1;

    void OnPointerDown(const engine::PointerEventData& e) { OnDrag(e); }
    void OnDrag(const engine::PointerEventData& e);
    void OnPointerUp(const engine::PointerEventData& e);

    float Horizontal() const;
    float Vertical() const;
    float Directional() const;

    void onPointerDown(const engine::PointerEventData& e) override { OnPointerDown(e); }
    void onDrag(const engine::PointerEventData& e) override { OnDrag(e); }
    void onPointerUp(const engine::PointerEventData& e) override { OnPointerUp(e); }

protected:
    // What the stick does to its character once the finger has lifted.
    virtual void released() {}

private:
    // -1, 0 or 1 from the keyboard: "Horizontal" or "Vertical".
    float keyAxis(bool horizontal) const;
};
