#pragma once

class UIButtonFunctions;

namespace engine {
class SceneObject;
}

namespace content {

struct HuntPictures;

struct AchievementsMenu {
    engine::SceneObject* menu = nullptr;
    engine::SceneObject* achievementsMarker = nullptr;
    engine::SceneObject* trophyTabMarker = nullptr;
    engine::SceneObject* stickerTabMarker = nullptr;
};

// The achievements menu on the menu canvas, opened from the main menu: trophies with
// their stars for the three tiers and five item types (rows locked by bars until their tier is
// unlocked), the fifteen hunt stickers, and the four games' best scores, one tab each.
// `menuButton` carries the marker of new finds.
AchievementsMenu buildAchievementsMenu(engine::SceneObject& menus, engine::SceneObject& menuButton,
                                       UIButtonFunctions& buttons, const HuntPictures& pictures);

}  // namespace content
