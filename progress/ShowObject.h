#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// Shows or hides an optional object of a display; content may leave it out.
inline void showObject(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}
inline void showObject(const engine::Ref<engine::SceneObject>& object, bool shown) {
    showObject(object.get(), shown);
}
