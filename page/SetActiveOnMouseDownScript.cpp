/*
 * Nothing here hides `thing` again, and a tap with it unset does nothing.
 */
#include "page/SetActiveOnMouseDownScript.h"

void SetActiveOnMouseDownScript::onTap() {
    if (thing) thing->setActive(true);
}
