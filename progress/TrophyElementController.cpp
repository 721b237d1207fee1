/*
 * Sets up the trophy display from the achievement record each time it is enabled. Whether the
 * item's own star is already collected decides between showcasing a first find and showing a
 * settled one, so the find must not be recorded before enabling.
 */
#include "progress/TrophyElementController.h"

#include "engine/anim/Animator.h"
#include "eyespy/HiddenItemScript.h"
#include "progress/AchievementsManager.h"
#include "progress/ShowObject.h"

void TrophyElementController::onWake() {
    if (!hiddenItem) return;
    difficultyTier = hiddenItem->tierIndex();
    trophyType = hiddenItem->typeIndex();
    // The item counts positions from 1, the stars array from 0; the lookup in onEnable adds the 1
    // back.
    starPosition = hiddenItem->starPosition - 1;
}

void TrophyElementController::onEnable() {
    const AchievementSaveDataClass& record = AchievementsManager::achievementSaveData;
    const auto collected = [&](int index) {
        return record.Star(difficultyTier, trophyType, index + 1).collected;
    };
    const bool ownCollected = collected(starPosition);

    if (platform) platform->setBool(kShouldOpen, !ownCollected);
    bool othersComplete = true;
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        engine::Animator* star = stars[static_cast<std::size_t>(i)].get();
        if (i == starPosition) {
            if (!star) continue;
            star->object().setActive(true);
            star->setBool(kShowcase, !ownCollected);
            continue;
        }
        // Counted before the null check, so a star without an animator still matters. The own star
        // is left out, which lets the third find bring up the trophy.
        othersComplete = othersComplete && collected(i);
        if (!star) continue;
        star->object().setActive(collected(i));
        if (collected(i)) star->setBool(kShowcase, false);
    }
    if (!othersComplete) {
        if (trophy) trophy->object().setActive(false);
        return;
    }
    if (trophy) {
        trophy->object().setActive(true);
        trophy->setBool(kShowcase, !ownCollected);
    }
    showObject(hoverParticles, ownCollected);
}

void TrophyElementController::onDisable() {
    showObject(hoverParticles, false);
}
