/*
 * Switches off the whole owning object, not just this component.
 */
#include "page/DisableObject.h"

#include "engine/core/SceneObject.h"

void DisableObject::Disable() { object().setActive(false); }
