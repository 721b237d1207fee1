#pragma once

#include "engine/core/Component.h"

namespace engine {

// Base of the widgets a user operates. A widget that is not interactable, inside a canvas group
// that is not, or not active and enabled, ignores the user.
class Selectable : public Component {
public:
    bool interactable = true;

    bool isInteractable() const { return interactable && groupsAllowInteraction() && isActiveAndEnabled(); }
    // Whether the canvas groups around the widget let it be operated.
    bool groupsAllowInteraction() const;
};

}  // namespace engine
