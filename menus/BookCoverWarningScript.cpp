/*
 * Switches the wrong-book screen on and off together with this component, if one is set.
 */
#include "menus/BookCoverWarningScript.h"

#include "engine/core/SceneObject.h"

void BookCoverWarningScript::onEnable() {
    if (wrongBookScreen) wrongBookScreen->setActive(true);
}

void BookCoverWarningScript::onDisable() {
    if (wrongBookScreen) wrongBookScreen->setActive(false);
}
