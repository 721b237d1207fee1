/*
 * Draws the hunt's display from the save record, the chosen tier and the current hidden item. A
 * reset reads the tier, fills the window, the top-middle indicator and the tier selector, and puts
 * the indicator back on the window's magnifying lens. Starting the hunt runs a routine that moves
 * that same indicator to its top-middle anchor over several frames. The tier selector can also be
 * redrawn alone, which a find uses after changing the unlock flags.
 */
#include "eyespy/UITrophyTierIndicator.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "eyespy/HiddenItemScript.h"
#include "localization/HuntTierMessages.h"
#include "menus/UIButtonFunctions.h"
#include "progress/AchievementsManager.h"
#include "progress/ShowObject.h"

namespace {

void setSprite(const engine::Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite) {
    if (image) image->sprite = std::move(sprite);
}
void setInteractable(engine::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace

std::size_t UITrophyTierIndicator::tierSlot() const {
    // Keeps an out-of-range tier inside the sprite arrays: -1 gives slot 0 and 5 gives slot 2.
    return static_cast<std::size_t>(std::clamp(tierSelected, 0, static_cast<int>(kTiers) - 1));
}

void UITrophyTierIndicator::ResetEyeSpyUI() {
    // Has to run first: it refreshes tierSelected, which the next two calls use to pick sprites
    // and mark the chosen button.
    InitializeWindowSprites();
    InitializeTopMidSprites();
    InitializeTierSelectSprites();
    if (topMidIndicatorTransform) {
        engine::Transform& indicator = topMidIndicatorTransform->transform();
        if (windowMagnifyingLensTransform)
            topMidIndicatorTransform->setParent(windowMagnifyingLensTransform.get(), true);
        // Position and scale are relative to the parent, so they are set after the move under the
        // lens; they undo the offset and enlargement left by MoveIndicatorToTopMid.
        indicator.setLocalPosition({0, 0, 0});
        indicator.setLocalScale({1, 1, 1});
    }
    showObject(pregameWindow, true);
}

void UITrophyTierIndicator::InitializeWindowSprites() {
    tierSelected = AchievementsManager::achievementSaveData.currentTrophyTier;
    setSprite(lensSprite, lensSprites[tierSlot()]);
    setSprite(iconSprite, SetHintIcon());
    setSprite(handleSprite, handleSprites[tierSlot()]);
}

// Returns null without an item or for an index outside the icons, which leaves the image without a
// sprite.
std::shared_ptr<engine::Sprite> UITrophyTierIndicator::SetHintIcon() const {
    if (!hiddenItem) return nullptr;
    // Special items use icons 0 to 2, one per person, and the other types follow: Glasses (1)
    // becomes 3 and TopHat (4) becomes 6.
    const int icon = hiddenItem->trophyType == HiddenItemScript::Type::Special
                         ? static_cast<int>(hiddenItem->specialType)
                         : hiddenItem->typeIndex() + 2;
    if (icon < 0 || icon >= static_cast<int>(kHintIcons)) return nullptr;
    return iconSprites[static_cast<std::size_t>(icon)];
}

void UITrophyTierIndicator::InitializeTopMidSprites() {
    setSprite(topMidIndicatorLens, lensSprites[tierSlot()]);
    setSprite(topMidIndicatorIcon, SetHintIcon());
    setSprite(topMidIndicatorStarFrame, starFrameSprites[tierSlot()]);
    const AchievementSaveDataClass& record = AchievementsManager::achievementSaveData;
    const HiddenItemScript* item = hiddenItem.get();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        // Only the star this item awards glows; without an item the test is false for all three.
        showObject(starGlows[i], item && position == item->starPosition);
        if (!stars[i]) continue;
        stars[i]->sprite = starSprites[tierSlot()];
        showObject(&stars[i]->object(),
                   item && record.Star(item->tierIndex(), item->typeIndex(), position).collected);
    }
    showObject(checkMark,
               item && record.Star(item->tierIndex(), item->typeIndex(), item->starPosition).collected);
}

void UITrophyTierIndicator::InitializeTierSelectSprites() {
    const AchievementSaveDataClass& record = AchievementsManager::achievementSaveData;
    SetBronzeTierSelector(bronzeButton.get(), bronzePlate.get());
    SetUnlockableTierSelectors(record.silverTierUnlocked, 1, silverButton.get(), silverPlate.get(),
                               silverText.get(), silverLock.get());
    SetUnlockableTierSelectors(record.goldTierUnlocked, 2, goldButton.get(), goldPlate.get(), goldText.get(),
                               goldLock.get());
}

void UITrophyTierIndicator::SetBronzeTierSelector(engine::Button* button, engine::SceneObject* plate) const {
    const bool selected = tierSelected == 0;
    setInteractable(button, !selected);
    if (plate) plate->transform().setLocalScale(selected ? engine::Vec3{1, 1, 1} : kUnselectedPlateScale);
}

void UITrophyTierIndicator::SetUnlockableTierSelectors(bool isUnlocked, int selectorTier,
                                                       engine::Button* button, engine::Image* plate,
                                                       engine::SceneObject* text,
                                                       engine::SceneObject* lockIcon) const {
    const bool selected = selectorTier == tierSelected;
    // The chosen tier looks open even if its unlock flag is false, but its button stays off
    // because it is already chosen. With silver chosen and gold still locked, gold gets the dark
    // plate and its lock, and no text.
    const bool open = selected || isUnlocked;
    setInteractable(button, !selected && isUnlocked);
    if (plate) {
        plate->color = open ? engine::Color::white() : engine::Color(0, 0, 0, kLockedPlateAlpha);
        plate->transform().setLocalScale(selected ? engine::Vec3{1, 1, 1} : kUnselectedPlateScale);
    }
    showObject(text, open);
    showObject(lockIcon, !open);
}

void UITrophyTierIndicator::AnnounceOpenedTier(int tier) {
    // Bronze is never locked, so tier 0 has no opening to announce.
    if (tier != 1 && tier != 2) return;
    for (const auto& marker : tierChoiceIndicators) showObject(marker, true);
    if (buttonFunctions) buttonFunctions->OpenMessageWindow(huntTierOpenedKey(tier));
}

void UITrophyTierIndicator::MoveIndicator() {
    startRoutine(MoveIndicatorToTopMid(indicatorAnimationDuration));
}

engine::Routine UITrophyTierIndicator::MoveIndicatorToTopMid(float duration) {
    if (!topMidIndicatorTransform) co_return;
    if (topMidAnchorTransform) topMidIndicatorTransform->setParent(topMidAnchorTransform.get(), true);
    double progress = 0;
    while (progress <= duration) {
        // Unscaled: the indicator moves even while the game stands paused.
        progress += time().unscaledDeltaTime();
        // A zero duration jumps straight to the end instead of dividing by zero. The loop tests
        // progress before adding to it, so its last pass runs past the duration and the clamp
        // makes t exactly 1.
        const float t = duration > 0 ? std::clamp(static_cast<float>(progress / duration), 0.0f, 1.0f) : 1.0f;
        // Checked again on each pass, because the routine is suspended between frames and the
        // reference may have emptied meanwhile.
        if (!topMidIndicatorTransform) co_return;
        engine::Transform& indicator = topMidIndicatorTransform->transform();
        // Each step starts from where the indicator is now, not from where it set out, so it
        // closes in faster than an even glide: at t = 0.5 it covers half of what is left, and at t
        // = 1 it lands on the target.
        indicator.setLocalPosition(engine::Vec3::lerp(indicator.localPosition(), kTopMidPosition, t));
        indicator.setLocalScale(engine::Vec3::lerp(indicator.localScale(), kTopMidScale, t));
        co_await engine::nextFrame();
    }
}
