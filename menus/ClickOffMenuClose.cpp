#include "menus/ClickOffMenuClose.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "menus/UIButtonFunctions.h"

void ClickOffMenuClose::onUpdate() {
    bool endedOutside = false;
    for (const engine::Touch& touch : engine().system<engine::Input>().touches()) {
        if (touch.phase != engine::TouchPhase::Ended) continue;
        for (const engine::Ref<engine::RectTransform>& area : areasToDetect)
            // A finger that lifts on the menu keeps it open this frame, whichever finger came first.
            if (area && area->containsScreenPoint(touch.position)) return;
        endedOutside = true;
    }
    if (endedOutside && buttonFunctions) buttonFunctions->CloseMenu(object());
}
