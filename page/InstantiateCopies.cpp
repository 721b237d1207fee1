/*
 * Walks the templates in order for either placement, so a template listed twice yields two copies
 * and an empty list makes none.
 */
#include "page/InstantiateCopies.h"

#include "engine/core/Engine.h"

void instantiateCopies(engine::Component& owner, const std::vector<engine::Prefab>& templates, bool asChild) {
    engine::Engine& engine = owner.engine();
    for (const engine::Prefab& prefab : templates) {
        if (asChild)
            engine.instantiate(prefab, &owner.object());
        else
            engine.instantiate(prefab, owner.transform().position(), owner.transform().rotation());
    }
}
