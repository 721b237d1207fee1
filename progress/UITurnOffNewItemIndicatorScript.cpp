/*
 * Hides its indicator object each time the component is enabled.
 */
#include "progress/UITurnOffNewItemIndicatorScript.h"

#include "progress/ShowObject.h"

void UITurnOffNewItemIndicatorScript::onEnable() {
    showObject(newItemIndicator, false);
}
