/*
 * Starts the arrival by setting one animator trigger; an empty reference is skipped.
 */
#include "progress/NewItemPresentation.h"

#include "engine/anim/Animator.h"

namespace NewItemPresentation {

void FallInPlace(const engine::Ref<engine::Animator>& animator) {
    if (animator) animator->setTrigger(kFallInPlaceTrigger);
}

}  // namespace NewItemPresentation
