/*
 * Runs the bound click actions only while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::click() {
    if (!isInteractable()) return false;
    onClick.invoke();
    return true;
}

}  // namespace engine
