#pragma once

#include "engine/core/Component.h"

namespace engine {

class SceneObject;

// Settings for a whole panel at once: everything on and below its object fades by `alpha`,
// cannot be operated when not `interactable`, and lets touches through to what lies behind when
// it does not `blocksRaycasts`. Groups above combine with it (alphas multiply, the flags must all
// allow) unless it ignores its parent groups.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the enabled groups on the object and its parents do to it.
    static Effect effectOn(const SceneObject& object);
};

}  // namespace engine
