#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
class UITrophyTierIndicator;

// A hidden object of the hunt. A touch that begins on the "HiddenObject" layer finds it: its
// trophy shows, and a first find stores the star (and perhaps a sticker and a tier unlock) at once.
class HiddenItemScript : public engine::Component {
public:
    enum class Tier { Bronze = 0, Silver = 1, Gold = 2 };
    enum class Type { Special = 0, Glasses = 1, Horse = 2, Horseshoe = 3, TopHat = 4 };
    // The person a Special item shows; it only picks the hint icon.
    enum class SpecialType { Felix = 0, Mira = 1, Oren = 2 };

    static constexpr const char* kHiddenObjectLayer = "HiddenObject";
    static constexpr float kFindDistance = 100;
    static constexpr const char* kFallInPlaceTrigger = "FallInPlace";

    engine::Ref<engine::SceneObject> trophy;
    Tier difficultyTier = Tier::Bronze;
    Type trophyType = Type::Special;
    SpecialType specialType = SpecialType::Felix;
    int starPosition = 1;
    engine::Ref<UITrophyTierIndicator> eyeSpyUI;
    engine::Ref<engine::Camera> sceneCamera;
    int hiddenObjectLayer = 0;
    engine::Ref<engine::SceneObject> hamburgerButtonIndicator;
    engine::Ref<engine::SceneObject> achievementButtonIndicator;
    engine::Ref<engine::SceneObject> trophyTabIndicator;
    engine::Ref<engine::SceneObject> stickerTabIndicator;

    int tierIndex() const { return static_cast<int>(difficultyTier); }
    int typeIndex() const { return static_cast<int>(trophyType); }

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void Found();
    void ShowFallingStar() const;
    void LightNewItemMarkers(bool stickerEarned) const;
};
