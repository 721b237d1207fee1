/*
 * IsClickable starts false, so taps count only once enabling has looked up this object's animator
 * and set the flag.
 */
#include "page/BiopicWexleyController.h"

#include "page/AnimatorParameters.h"

void BiopicWexleyController::onEnable() {
    wexley = getComponent<engine::Animator>();
    IsClickable = true;
}

void BiopicWexleyController::onTap() {
    if (!IsClickable) return;
    if (wexley) wexley->setTrigger(kClickTrigger);
    if (boomerang) boomerang->setTrigger(kClickTrigger);
}
