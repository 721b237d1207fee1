/*
 * Derives a trophy's visibility from its three star records, as no record of its own is read.
 * onEnable looks at the stars' showcased flags but nothing here writes them, so the fall and shine
 * repeat at each enabling until the star entries are marked.
 */
#include "progress/UITrophyDisplayScript.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "progress/AchievementsManager.h"
#include "progress/NewItemPresentation.h"
#include "progress/ShowObject.h"

void UITrophyDisplayScript::onWake() {
    sprite = getComponent<engine::Image>();
    trophyAnimator = getComponent<engine::Animator>();
}

void UITrophyDisplayScript::onEnable() {
    const AchievementSaveDataClass& record = AchievementsManager::achievementSaveData;
    const int tier = static_cast<int>(difficultyTier);
    const int type = static_cast<int>(trophyType);
    const bool complete = record.AllStarsCollected(tier, type);
    if (sprite) sprite->setEnabled(complete);
    bool presented = true;
    // One unpresented star is enough: flags of true, true and false give false, and a complete
    // trophy then falls in.
    for (int position = 1; position <= 3; ++position)
        presented = presented && record.Star(tier, type, position).showcased;
    if (complete && !presented) {
        NewItemPresentation::FallInPlace(trophyAnimator);
        startRoutine(WaitToActivateNewShine());
    } else {
        showObject(newShine, false);
    }
}

engine::Routine UITrophyDisplayScript::WaitToActivateNewShine() {
    co_await engine::seconds(NewItemPresentation::kShineDelay);
    showObject(newShine, true);
}
