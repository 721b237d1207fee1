/*
 * Deactivates the object that carries this component when DisableSelf() is called.
 */
#include "page/DisableSelfScript.h"

#include "engine/core/SceneObject.h"

void DisableSelfScript::DisableSelf() { object().setActive(false); }
