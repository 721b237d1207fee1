#include "page/SceneEnableObjectOnClick.h"

void SceneEnableObjectOnClick::onEnable() {
    if (startObjectDisabled) setAllActive(Objects, false);
}

void SceneEnableObjectOnClick::onTap() {
    bool show = true;
    if (toggleOnOff)
        show = !objectEnabled;
    else if (onlyDisableOnClick)
        show = false;
    // The remembered state follows the objects actually changed: an empty list keeps it.
    forEachLive(Objects, [&](engine::SceneObject& o) {
        o.setActive(show);
        objectEnabled = show;
    });
}
