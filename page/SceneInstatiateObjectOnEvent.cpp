/*
 * Forwards the call to instantiateCopies, with this component as the owner.
 */
#include "page/SceneInstatiateObjectOnEvent.h"

#include "page/InstantiateCopies.h"

void SceneInstatiateObjectOnEvent::Instatiate() { instantiateCopies(*this, objects, AsChild); }
