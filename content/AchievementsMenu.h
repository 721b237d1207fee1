#pragma once

class UIButtonFunctions;

namespace engine {
class SceneObject;
}

namespace content {

struct HuntPictures;

struct AchievementsMenu {
    engine::SceneObject* menu = nullptr;
    engine::SceneObject* hamburgerMarker = nullptr;     // on the menu button
    engine::SceneObject* achievementsMarker = nullptr;  // on the main menu's achievements entry
    engine::SceneObject* trophyTabMarker = nullptr;
    engine::SceneObject* stickerTabMarker = nullptr;
};

// The achievements menu on the menu canvas, opened from the main menu: trophies with
// their stars for the three tiers and five item types (rows locked by bars until their tier is
// unlocked), the fifteen hunt stickers, and the four games' best scores, one tab each.
// `menuButton` carries the first marker of new finds; opening `mainMenu` clears it.
AchievementsMenu buildAchievementsMenu(engine::SceneObject& menus, engine::SceneObject& menuButton,
                                       engine::SceneObject& mainMenu, UIButtonFunctions& buttons,
                                       const HuntPictures& pictures);

// The second marker of new finds, on the main menu's entry that opens the achievements menu;
// opening that menu clears it.
void markAchievementsEntry(AchievementsMenu& menu, engine::SceneObject& entryButton,
                           const HuntPictures& pictures);

}  // namespace content
