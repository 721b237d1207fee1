#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Transform;
}  // namespace engine
class HiddenItemScript;
class UIButtonFunctions;

// The hunt's heads-up display: the pre-game window with its magnifying glass, the indicator that
// flies to the top middle once the hunt starts (its hint icon, star frame, stars and check mark),
// and the tier selector's three buttons.
class UITrophyTierIndicator : public engine::Component {
public:
    static constexpr std::size_t kTiers = 3;
    static constexpr std::size_t kHintIcons = 7;
    // Where the indicator settles under its top-middle anchor, and how large.
    static constexpr engine::Vec3 kTopMidPosition{0, -75, 0};
    static constexpr engine::Vec3 kTopMidScale{1.3f, 1.3f, 1};
    // A selector button that is not the chosen tier is drawn smaller.
    static constexpr engine::Vec3 kUnselectedPlateScale{0.7f, 0.7f, 1};
    static constexpr float kLockedPlateAlpha = 0.863f;

    engine::Ref<engine::SceneObject> pregameWindow;
    float indicatorAnimationDuration = 0.75f;
    engine::Ref<engine::SceneObject> topMidIndicatorTransform;
    engine::Ref<engine::SceneObject> windowMagnifyingLensTransform;
    engine::Ref<engine::SceneObject> topMidAnchorTransform;
    engine::Ref<engine::Image> topMidIndicatorLens;
    engine::Ref<engine::Image> topMidIndicatorIcon;
    engine::Ref<engine::Image> topMidIndicatorStarFrame;
    std::array<engine::Ref<engine::SceneObject>, 3> starGlows;
    engine::Ref<engine::SceneObject> checkMark;
    std::array<engine::Ref<engine::Image>, 3> stars;
    engine::Ref<engine::Image> lensSprite;
    engine::Ref<engine::Image> iconSprite;
    engine::Ref<engine::Image> handleSprite;
    std::array<std::shared_ptr<engine::Sprite>, kTiers> lensSprites;
    std::array<std::shared_ptr<engine::Sprite>, kTiers> handleSprites;
    std::array<std::shared_ptr<engine::Sprite>, kTiers> starFrameSprites;
    std::array<std::shared_ptr<engine::Sprite>, kTiers> starSprites;
    // Felix, Mira, Oren, glasses, horse, horseshoe, top hat.
    std::array<std::shared_ptr<engine::Sprite>, kHintIcons> iconSprites;
    int tierSelected = 0;
    engine::Ref<engine::Button> bronzeButton;
    engine::Ref<engine::SceneObject> bronzePlate;
    engine::Ref<engine::Button> silverButton;
    engine::Ref<engine::Image> silverPlate;
    engine::Ref<engine::SceneObject> silverLock;
    engine::Ref<engine::SceneObject> silverText;
    engine::Ref<engine::Button> goldButton;
    engine::Ref<engine::Image> goldPlate;
    engine::Ref<engine::SceneObject> goldText;
    engine::Ref<engine::SceneObject> goldLock;
    // The item the shown page hides; set by that item.
    engine::Ref<HiddenItemScript> hiddenItem;
    // Telling the child that a tier has opened: the menus' message window, and the new-item
    // markers on the buttons that lead to the tier choice.
    engine::Ref<UIButtonFunctions> buttonFunctions;
    std::vector<engine::Ref<engine::SceneObject>> tierChoiceIndicators;

    // Back to the pre-game state for the current tier and item.
    void ResetEyeSpyUI();
    void InitializeWindowSprites();
    std::shared_ptr<engine::Sprite> SetHintIcon() const;
    void InitializeTopMidSprites();
    void InitializeTierSelectSprites();
    void SetBronzeTierSelector(engine::Button* button, engine::SceneObject* plate) const;
    void SetUnlockableTierSelectors(bool isUnlocked, int selectorTier, engine::Button* button,
                                    engine::Image* plate, engine::SceneObject* text,
                                    engine::SceneObject* lockIcon) const;
    // A find has just opened `tier` (1 silver, 2 gold): says so and lights the tier choice's markers.
    void AnnounceOpenedTier(int tier);
    // The hunt starts: the indicator leaves the window for the top middle of the screen.
    void MoveIndicator();
    engine::Routine MoveIndicatorToTopMid(float duration);

private:
    std::size_t tierSlot() const;
};
