#pragma once

#include "engine/core/Component.h"

namespace engine {

// Base of the widgets a user operates. A widget that is not interactable, or not active and
// enabled, ignores the user.
class Selectable : public Component {
public:
    bool interactable = true;

    bool isInteractable() const { return interactable && isActiveAndEnabled(); }
};

}  // namespace engine
