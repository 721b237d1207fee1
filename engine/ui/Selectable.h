#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// Base of the widgets a user operates. A widget that is not interactable, inside a canvas group
// that is not, or not active and enabled, ignores the user.
class Selectable : public Component {
public:
    bool interactable = true;
    // Tints the widget's own graphic (on its object) while it cannot be operated, so a locked
    // button looks locked; white leaves it as it is.
    Color disabledColor = Color::white();

    bool isInteractable() const { return interactable && groupsAllowInteraction() && isActiveAndEnabled(); }
    // Whether the canvas groups around the widget let it be operated.
    bool groupsAllowInteraction() const;
};

}  // namespace engine
