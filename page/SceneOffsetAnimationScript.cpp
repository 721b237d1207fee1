/*
 * Passes `percentage` as the play offset each time it is enabled.
 */
#include "page/SceneOffsetAnimationScript.h"

void SceneOffsetAnimationScript::onEnable() {
    if (animatorUsed) animatorUsed->play(animationString, -1, percentage);
}
