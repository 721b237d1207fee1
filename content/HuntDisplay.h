#pragma once

class UIButtonFunctions;
class UIResetEyeSpy;
class UITrophyTierIndicator;

namespace engine {
class SceneObject;
}

namespace content {

struct HuntPictures;

struct HuntDisplay {
    UITrophyTierIndicator* indicator = nullptr;
    UIResetEyeSpy* curtains = nullptr;
};

// The hunt's heads-up display on the menu canvas (hidden until a hunt page is shown): the
// pre-game window with its magnifying glass, hint and Play button, the tier selector it opens,
// and the indicator that flies to the top middle when the hunt starts.
HuntDisplay buildHuntDisplay(engine::SceneObject& menus, UIButtonFunctions& buttons,
                             const HuntPictures& pictures);

}  // namespace content
