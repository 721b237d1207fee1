/*
 * Turns a touch on the hidden-object layer into a find and carries it through to the save data and
 * the display. Being enabled hands the item to the display, which then starts over for it; each
 * update casts a ray for every new touch, and a hit shows the trophy. A first find goes on to mark
 * the star, recompute the sticker and the tier unlocks, and save, and only then updates the
 * display from the changed record.
 */
#include "eyespy/HiddenItemScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "eyespy/UITrophyTierIndicator.h"
#include "progress/AchievementsManager.h"
#include "progress/ShowObject.h"

void HiddenItemScript::onStart() {
    hiddenObjectLayer = engine::Layers::getMask({kHiddenObjectLayer});
}

void HiddenItemScript::onEnable() {
    if (!eyeSpyUI) return;
    // Set before the reset, which reads hiddenItem for the hint icon, the star glows and the check
    // mark.
    eyeSpyUI->hiddenItem = this;
    eyeSpyUI->object().setActive(true);
    eyeSpyUI->ResetEyeSpyUI();
}

void HiddenItemScript::onDisable() {
    showObject(trophy, false);
}

void HiddenItemScript::onUpdate() {
    if (!sceneCamera) return;
    const engine::Input& input = engine().system<engine::Input>();
    const engine::EventSystem& ui = engine().system<engine::EventSystem>();
    // A find may hide this item (its page's tier changes) or the touch list may change; the count
    // is read again after every touch.
    for (int i = 0; i < input.touchCount() && isActiveAndEnabled(); ++i) {
        const engine::Touch& touch = input.getTouch(i);
        if (touch.phase != engine::TouchPhase::Began) continue;
        // Presses on the UI in front of the scene are not finds.
        if (ui.isPointerOverUI(touch.fingerId)) continue;
        const engine::Ray ray = sceneCamera->screenPointToRay(touch.position);
        if (engine().system<engine::PhysicsWorld>().raycast(ray, kFindDistance, hiddenObjectLayer)) Found();
    }
}

void HiddenItemScript::Found() {
    // The trophy shows before the record changes: its element reads the record when it is shown
    // and so still sees a first find's star as missing, which is what plays its opening.
    showObject(trophy, true);

    AchievementSaveDataClass& record = AchievementsManager::achievementSaveData;
    AchievementClass& star = record.Star(tierIndex(), typeIndex(), starPosition);
    // Finding the same star again still shows the trophy, but it changes no record, saves nothing
    // and drops no star.
    if (star.collected) return;

    // Copied before the flags are recomputed below, so that a tier is announced only by the find
    // that opens it.
    const bool silverWasOpen = record.silverTierUnlocked;
    const bool goldWasOpen = record.goldTierUnlocked;
    star.collected = true;
    // Checked after this star is marked, so the find that completes the set earns the sticker.
    const bool complete = record.AllStarsCollected(tierIndex(), typeIndex());
    record.stickersCollectedSaveData
        .at(static_cast<std::size_t>(AchievementSaveDataClass::StickerIndex(tierIndex(), typeIndex())))
        .collected = complete;
    record.silverTierUnlocked = AchievementsManager::VerifyTrophyTierUnlocked(0);
    record.goldTierUnlocked = AchievementsManager::VerifyTrophyTierUnlocked(1);
    AchievementsManager::Save();

    ShowFallingStar();
    LightNewItemMarkers(complete);
    if (eyeSpyUI) {
        eyeSpyUI->InitializeTierSelectSprites();
        if (!silverWasOpen && record.silverTierUnlocked) eyeSpyUI->AnnounceOpenedTier(1);
        if (!goldWasOpen && record.goldTierUnlocked) eyeSpyUI->AnnounceOpenedTier(2);
    }
}

void HiddenItemScript::ShowFallingStar() const {
    // Positions count from 1 and the array from 0: position 3 uses stars[2], while 0 or 4 shows
    // nothing.
    if (!eyeSpyUI || starPosition < 1 || starPosition > static_cast<int>(eyeSpyUI->stars.size())) return;
    engine::Image* star = eyeSpyUI->stars[static_cast<std::size_t>(starPosition - 1)].get();
    if (!star) return;
    engine::SceneObject& starObject = star->object();
    starObject.setActive(true);
    // Drawn above its neighbours while it falls.
    if (engine::SceneObject* parent = starObject.parent()) {
        // Later siblings draw over earlier ones, so the star's branch has to come last at both
        // levels.
        parent->setAsLastSibling();
        if (engine::SceneObject* grandparent = parent->parent()) grandparent->setAsLastSibling();
    }
    if (auto* animator = starObject.getComponent<engine::Animator>())
        animator->setTrigger(kFallInPlaceTrigger);
}

void HiddenItemScript::LightNewItemMarkers(bool stickerEarned) const {
    showObject(hamburgerButtonIndicator, true);
    showObject(achievementButtonIndicator, true);
    showObject(trophyTabIndicator, true);
    showObject(stickerTabIndicator, stickerEarned);
}
