/*
 * A switch first brings this tab forward and shows its page, then walks the other tabs to send
 * them back and hide theirs.
 */
#include "menus/UITabSwitchScript.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace {

void setInteractable(const engine::SceneObject& tab, bool interactable) {
    if (auto* button = tab.getComponent<engine::Button>()) button->interactable = interactable;
}

}  // namespace

void UITabSwitchScript::SwitchTabs() {
    SetTabToFront();
    SetTabsToBack();
}

void UITabSwitchScript::SetTabToFront() {
    if (tabInFrontParent) object().setParent(tabInFrontParent.get(), true);
    setInteractable(object(), false);
    if (tabContent) tabContent->setActive(true);
}

// This object must not be in its own otherTabs, or this pass would undo SetTabToFront and hide the
// page just shown.
void UITabSwitchScript::SetTabsToBack() {
    for (const engine::Ref<engine::SceneObject>& tab : otherTabs) {
        if (!tab) continue;
        if (tabsBehindParent) tab->setParent(tabsBehindParent.get(), true);
        setInteractable(*tab, true);
        // A listed tab without this script is still moved back and made pressable; only its page
        // cannot be found.
        if (auto* script = tab->getComponent<UITabSwitchScript>(); script && script->tabContent)
            script->tabContent->setActive(false);
    }
}
