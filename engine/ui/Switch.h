#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiActions.h"

namespace engine {

// An on/off switch: a button whose click flips the animator boolean "On" (the animator shows the
// knob sliding). Reading and writing the state goes through that boolean.
class Switch : public Component {
public:
    static constexpr const char* kOnParameter = "On";

    Ref<Button> button;      // default: the button on this object
    Ref<Animator> animator;  // default: the animator on this object
    UiActions<bool> onValueChanged;

    bool isOn() const;
    void setOn(bool on);  // fires onValueChanged when it changes
    void toggle() { setOn(!isOn()); }

    void onWake() override;

private:
    bool on_ = false;  // kept when there is no animator
};

}  // namespace engine
