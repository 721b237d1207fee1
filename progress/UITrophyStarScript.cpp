/*
 * Shows a star by its entry in the shared achievement record and presents it when newly found.
 * onEnable reads the entry's collected and showcased flags; the delayed routine writes showcased,
 * which is also what the trophy display reads for its three stars.
 */
#include "progress/UITrophyStarScript.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "progress/AchievementsManager.h"
#include "progress/NewItemPresentation.h"
#include "progress/ShowObject.h"

namespace {

AchievementClass& entryOf(const UITrophyStarScript& star) {
    return AchievementsManager::achievementSaveData.Star(
        static_cast<int>(star.difficultyTier), static_cast<int>(star.trophyType), star.starPosition);
}

}  // namespace

void UITrophyStarScript::onWake() {
    sprite = getComponent<engine::Image>();
    starAnimator = getComponent<engine::Animator>();
}

void UITrophyStarScript::onEnable() {
    const AchievementClass& entry = entryOf(*this);
    if (sprite) sprite->setEnabled(entry.collected);
    if (entry.collected && !entry.showcased) {
        // Drawn above the neighbouring stars while it falls.
        if (engine::SceneObject* parent = object().parent()) parent->setAsLastSibling();
        NewItemPresentation::FallInPlace(starAnimator);
        startRoutine(WaitToActivateNewShine());
    } else {
        showObject(newShine, false);
    }
}

engine::Routine UITrophyStarScript::WaitToActivateNewShine() {
    co_await engine::seconds(NewItemPresentation::kShineDelay);
    showObject(newShine, true);
    // Looked up again after the wait and written through the reference that entryOf returns, so
    // the mark lands in the shared record itself.
    entryOf(*this).showcased = true;
}
