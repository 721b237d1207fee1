/*
 * Folds the enabled canvas groups from an object up to the root into one combined effect.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::effectOn(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* at = &object; at; at = at->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : at->getComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            effect.alpha *= std::clamp(group->alpha, 0.f, 1.f);
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        // Tested after the object's whole group list, so groups sharing the object with the
        // ignoring one still count.
        if (stop) break;
    }
    return effect;
}

}  // namespace engine
