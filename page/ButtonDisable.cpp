/*
 * Deactivates the whole object and not just this component, so showing it again is up to other
 * code.
 */
#include "page/ButtonDisable.h"

#include "engine/core/SceneObject.h"

void ButtonDisable::DisableSelf() { object().setActive(false); }
