/*
 * Passes each tap to the shared copier, with AsChild choosing the placement.
 */
#include "page/SceneInstantiateObjectOnClick.h"

#include "page/InstantiateCopies.h"

void SceneInstantiateObjectOnClick::onTap() { instantiateCopies(*this, objects, AsChild); }
