/*
 * Ties the banner inversely to this component: enabling hides it, disabling shows it again.
 */
#include "menus/SceneParentBannerHandler.h"

#include "engine/core/SceneObject.h"

void SceneParentBannerHandler::onEnable() {
    if (pointCameraBanner) pointCameraBanner->setActive(false);
}

void SceneParentBannerHandler::onDisable() {
    if (pointCameraBanner) pointCameraBanner->setActive(true);
}
