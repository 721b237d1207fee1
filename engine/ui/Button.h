#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiActions.h"

namespace engine {

// A button: its click actions are bound by content.
class Button : public Selectable {
public:
    UiActions<> onClick;

    // A user's click: fires the actions if the button is active, enabled and interactable.
    // Returns whether it fired.
    bool click();
};

}  // namespace engine
