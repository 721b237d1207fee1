/*
 * Flips one shared flag and passes it to each animator, so the parts follow the same state. The
 * parameter's hash is computed in onStart, so a toggle has to come after it.
 */
#include "menus/DropdownMenuScript.h"

#include "engine/anim/Animator.h"

void DropdownMenuScript::onStart() {
    animatorBoolHash = engine::Animator::stringToHash(kOpenParameter);
}

void DropdownMenuScript::ToggleResetStickersMenu() {
    isMenuOpen = !isMenuOpen;
    TriggerAnimations();
}

void DropdownMenuScript::TriggerAnimations() {
    for (const engine::Ref<engine::Animator>& element : menuElements)
        if (element) element->setBool(animatorBoolHash, isMenuOpen);
}
