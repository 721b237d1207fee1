/*
 * Asks the canvas groups around a widget whether it may be operated.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::groupsAllowInteraction() const {
    return CanvasGroup::effectOn(object()).interactable;
}

}  // namespace engine
