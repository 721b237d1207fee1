/*
 * Joins a button's click to an on/off state, read from the animator or, without one, from a field.
 */
#include "engine/ui/Switch.h"

namespace engine {

void Switch::onWake() {
    if (!button) button.reset(getComponent<Button>());
    if (!animator) animator.reset(getComponent<Animator>());
    if (Button* b = button.get()) {
        Ref<Switch> self(this);
        b->onClick.add([self] {
            if (self) self->toggle();
        });
    }
}

bool Switch::isOn() const {
    if (const Animator* a = animator.get()) return a->getBool(kOnParameter);
    return on_;
}

void Switch::setOn(bool on) {
    // Read before writing, since isOn() would otherwise already see the new state.
    const bool was = isOn();
    on_ = on;
    if (Animator* a = animator.get()) a->setBool(kOnParameter, on);
    if (was != on) onValueChanged.invoke(on);
}

}  // namespace engine
