/*
 * Enabling always sets the object's state, so a false InactiveOnEnable shows it rather than
 * leaving it alone; disabling can only hide it.
 */
#include "page/SceneObjectEnableDisableScript.h"

void SceneObjectEnableDisableScript::onEnable() {
    if (Object) Object->setActive(!InactiveOnEnable);
}

void SceneObjectEnableDisableScript::onDisable() {
    if (InactiveOnDisable) DisableObject();
}

void SceneObjectEnableDisableScript::EnableObject() {
    if (Object) Object->setActive(true);
}

void SceneObjectEnableDisableScript::DisableObject() {
    if (Object) Object->setActive(false);
}
