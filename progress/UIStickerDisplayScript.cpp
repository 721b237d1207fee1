/*
 * Shows a sticker's image from the shared achievement record and presents a newly earned one. The
 * component references and the record index are fetched on waking; onEnable then uses the record's
 * two flags to choose between the fall with a delayed shine and a hidden shine.
 */
#include "progress/UIStickerDisplayScript.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "progress/AchievementsManager.h"
#include "progress/NewItemPresentation.h"
#include "progress/ShowObject.h"

namespace {

AchievementClass& stickerAt(int index) {
    return AchievementsManager::achievementSaveData.stickersCollectedSaveData.at(
        static_cast<std::size_t>(index));
}

}  // namespace

void UIStickerDisplayScript::onWake() {
    sprite = getComponent<engine::Image>();
    stickerAnimator = getComponent<engine::Animator>();
    stickerIndex = AchievementSaveDataClass::StickerIndex(static_cast<int>(difficultyTier),
                                                          static_cast<int>(trophyType));
}

void UIStickerDisplayScript::onEnable() {
    const AchievementClass& sticker = stickerAt(stickerIndex);
    if (sprite) sprite->setEnabled(sticker.collected);
    if (sticker.collected && !sticker.showcased) {
        NewItemPresentation::FallInPlace(stickerAnimator);
        startRoutine(WaitToActivateNewShine());
    } else {
        showObject(newShine, false);
    }
}

engine::Routine UIStickerDisplayScript::WaitToActivateNewShine() {
    co_await engine::seconds(NewItemPresentation::kShineDelay);
    showObject(newShine, true);
    // Set only after the wait, so an onEnable that comes during the delay still sees the sticker
    // as not yet presented.
    stickerAt(stickerIndex).showcased = true;
}
