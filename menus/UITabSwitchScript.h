#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A tab of a tabbed menu: its click brings it in front of the other tabs, shows its page and
// hides theirs. The tab in front cannot be pressed again; the others can.
class UITabSwitchScript : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> otherTabs;
    engine::Ref<engine::SceneObject> tabInFrontParent;  // drawn over tabsBehindParent
    engine::Ref<engine::SceneObject> tabsBehindParent;
    engine::Ref<engine::SceneObject> tabContent;

    void SwitchTabs();
    void SetTabToFront();
    void SetTabsToBack();
};
