/*
 * Keeps the sticker board's layout in stickerSaveData and mirrors it to the scene objects. Taps
 * and resets change the record first, then UpdateSticker copies one entry to its object, so the
 * record is what counts and what gets saved. Enabling loads the record and brings its drawing
 * orders into range before the page takes taps; disabling saves it. maxSortingOrder is the counter
 * from which newly placed stickers get their order.
 */
#include "stickers/StickerGameScript.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/io/RecordFile.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progress/AchievementsManager.h"
#include "stickers/PageArea.h"
#include "stickers/PageSurfaceTaps.h"

// Load and Save both use this path, so it has to be set before the first onEnable.
void StickerGameScript::onWake() {
    saveDataLocation = engine().persistentDataPath() + StickerSaveDataClass::kFileName;
}

void StickerGameScript::onEnable() {
    Load();
    InitializeSortingOrderValues();
    const auto& collected = AchievementsManager::achievementSaveData.stickersCollectedSaveData;
    // The collected list may be shorter than the row of buttons; a button beyond its end can't be
    // pressed.
    for (std::size_t i = 0; i < unlockableStickersUI.size(); ++i)
        if (unlockableStickersUI[i])
            unlockableStickersUI[i]->interactable = i < collected.size() && collected[i].collected;
    for (int k = 0; k < static_cast<int>(stickersMeta().size()); ++k) UpdateSticker(k);
    pageLayer = engine::Layers::getMask({kPageLayer});
}

void StickerGameScript::onDisable() {
    Save();
}

void StickerGameScript::onUpdate() {
    if (!sceneCamera) return;
    const auto hits = PageSurfaceTaps::hitPointsOffUI(engine(), *sceneCamera, pageLayer, kMaxRayLength);
    // The chosen sticker doesn't change between hits, so two taps in one frame move the same
    // sticker twice and it ends at the later one.
    for (const engine::Vec3& hit : hits) PlaceChosenSticker(hit);
}

// Needs sceneCamera, which onUpdate checks. The new position is limited to the page before
// UpdateSticker shows it.
void StickerGameScript::PlaceChosenSticker(engine::Vec3 hitPoint) {
    if (!isSticker(stickerToUse)) return;
    StickerClass& sticker = stickersMeta()[static_cast<std::size_t>(stickerToUse)];
    sticker.exists = true;
    if (maxSortingOrder >= kMaxSortingOrderSpread) RenumberSortingOrders();
    // Moving the sticker that is already on top keeps its order; anything else goes above all.
    const bool alreadyOnTop = sticker.sortingOrder == maxSortingOrder && maxSortingOrder != 0;
    // While all orders and the maximum are 0, the first sticker placed gets 1. Moving it again
    // keeps 1, and the next sticker gets 2.
    if (!alreadyOnTop) sticker.sortingOrder = ++maxSortingOrder;
    sticker.position = {hitPoint.x, kStickerHeight, hitPoint.z};
    // Flat on the page, turned about the page's normal to the way the camera looks.
    sticker.rotation = engine::Quat::euler(90, 0, -sceneCamera->transform().eulerAngles().y);
    AdjustStickerPosition();
    UpdateSticker(stickerToUse);
}

// Tests against the saved entries, not the scene objects, so code that indexes `stickers` checks
// that size as well.
bool StickerGameScript::isSticker(int index) const {
    return index >= 0 && index < static_cast<int>(stickersMeta().size());
}

// The number is stored unchecked; the methods that use it test its range, so with a bad one taps
// and resets do nothing.
void StickerGameScript::AssignStickerValue(int stickerValue) {
    stickerToUse = stickerValue;
}

void StickerGameScript::SetIndicatorPosition(engine::SceneObject* newParent) {
    if (indicator && newParent) indicator->setParent(newParent, false);
}

void StickerGameScript::UpdateResetIndicatorSprite() {
    if (!resetIndicatorSprite || stickerToUse < 0 || stickerToUse >= static_cast<int>(stickers.size()))
        return;
    const engine::Ref<engine::SceneObject>& sticker = stickers[static_cast<std::size_t>(stickerToUse)];
    if (!sticker) return;
    if (const auto* renderer = sticker->getComponent<engine::SpriteRenderer>())
        resetIndicatorSprite->sprite = renderer->sprite;
}

// Only the chosen sticker's entry is cleared. maxSortingOrder stays as it is, so the sticker goes
// above the others when it is placed again.
void StickerGameScript::ResetSticker() {
    if (!isSticker(stickerToUse)) return;
    StickerClass& sticker = stickersMeta()[static_cast<std::size_t>(stickerToUse)];
    sticker.exists = false;
    sticker.sortingOrder = 0;
    UpdateSticker(stickerToUse);
}

void StickerGameScript::ResetAllStickers() {
    for (int k = 0; k < static_cast<int>(stickersMeta().size()); ++k) {
        StickerClass& sticker = stickersMeta()[static_cast<std::size_t>(k)];
        sticker.exists = false;
        sticker.sortingOrder = 0;
        UpdateSticker(k);
    }
}

// Copies saved state to the scene and changes nothing in the record. A sticker that isn't placed
// is only hidden; its object keeps its old transform until it is placed again.
void StickerGameScript::UpdateSticker(int stickerToUpdate) {
    if (!isSticker(stickerToUpdate) || stickerToUpdate >= static_cast<int>(stickers.size())) return;
    engine::SceneObject* object = stickers[static_cast<std::size_t>(stickerToUpdate)].get();
    if (!object) return;
    const StickerClass& sticker = stickersMeta()[static_cast<std::size_t>(stickerToUpdate)];
    if (!sticker.exists) {
        object->setActive(false);
        return;
    }
    object->setActive(true);
    if (auto* renderer = object->getComponent<engine::SpriteRenderer>())
        renderer->sortingOrder = sticker.sortingOrder;
    object->transform().setPosition(sticker.position);
    object->transform().setRotation(sticker.rotation);
}

// Takes the larger of the running counter and the highest loaded order, since the counter outlives
// a reload. An order of 3, 5, 7 with the counter at 7 becomes 0, 2, 4 and the counter 4. One
// unplaced sticker at 0 makes the lowest 0, and nothing shifts.
void StickerGameScript::InitializeSortingOrderValues() {
    std::vector<StickerClass>& meta = stickersMeta();
    if (meta.empty()) return;
    const auto [lowest, highest] = std::minmax_element(
        meta.begin(), meta.end(),
        [](const StickerClass& a, const StickerClass& b) { return a.sortingOrder < b.sortingOrder; });
    // Orders from a damaged file may lie at the ends of the int range, where shifting them would
    // overflow: they are numbered again first.
    const std::int64_t spread = std::int64_t{std::max(maxSortingOrder, highest->sortingOrder)} - lowest->sortingOrder;
    // The difference is taken in 64 bits: orders of 2000000000 and -2000000000 lie 4000000000
    // apart, more than a 32-bit int can hold.
    if (spread > kMaxSortingOrderSpread) {
        RenumberSortingOrders();
        for (int k = 0; k < static_cast<int>(meta.size()); ++k) UpdateSticker(k);
        return;
    }
    // Copied out because `lowest` points into the list: the loop sets that entry to 0, and the
    // stickers after it would then be shifted by nothing.
    const int low = lowest->sortingOrder;
    maxSortingOrder = std::max(maxSortingOrder, highest->sortingOrder);
    // Orders only drift upwards; once every sticker is on the page they are moved down to 0.
    for (int k = 0; k < static_cast<int>(meta.size()); ++k) {
        meta[static_cast<std::size_t>(k)].sortingOrder -= low;
        UpdateSticker(k);
    }
    maxSortingOrder -= low;
}

// Each order becomes its place in the sorted list of distinct orders: 0, 40, 7, 40 gives the list
// 0, 7, 40 and the new orders 0, 2, 1, 2, with 2 as the maximum. It changes the record only;
// showing the new orders takes UpdateSticker.
void StickerGameScript::RenumberSortingOrders() {
    std::vector<int> orders;
    for (const StickerClass& sticker : stickersMeta()) orders.push_back(sticker.sortingOrder);
    std::sort(orders.begin(), orders.end());
    orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
    for (StickerClass& sticker : stickersMeta())
        sticker.sortingOrder = static_cast<int>(
            std::lower_bound(orders.begin(), orders.end(), sticker.sortingOrder) - orders.begin());
    maxSortingOrder = orders.empty() ? 0 : static_cast<int>(orders.size()) - 1;
}

void StickerGameScript::AdjustStickerPosition() {
    if (!isSticker(stickerToUse)) return;
    StickerClass& sticker = stickersMeta()[static_cast<std::size_t>(stickerToUse)];
    // Without a scene object the scale counts as 1, which gives the limits 4.6 and 8.2.
    engine::Vec3 scale = engine::Vec3::one();
    if (stickerToUse < static_cast<int>(stickers.size()))
        if (const engine::SceneObject* object = stickers[static_cast<std::size_t>(stickerToUse)].get())
            scale = object->transform().localScale();
    const engine::Vec3 centre = origin ? origin->transform().position() : engine::Vec3{};
    // The sticker lies turned 90° about x, so its local y runs along the page's depth.
    sticker.position =
        PageArea::keepInside(sticker.position, centre, SetAdjustAmountX(scale.x), SetAdjustAmountY(scale.y));
}

// A smaller sticker may go further out: 4.6 across for scale 1, 6.1 for scale 0.4.
float StickerGameScript::SetAdjustAmountX(float scale) {
    // A straight line through those two points, with no clamping: scale 0.7 gives 5.35 and scale
    // 1.6 gives 3.1.
    return ((scale - 0.4f) / -0.6f + 1) * 1.5f + 4.6f;
}

// 8.2 in depth for scale 1, 9.6 for scale 0.4.
float StickerGameScript::SetAdjustAmountY(float scale) {
    // The same line with its own slope and base: scale 0.7 gives 8.9.
    return ((scale - 0.4f) / -0.6f + 1) * 1.4000006f + 8.2f;
}

void StickerGameScript::Load() {
    auto loaded = engine::RecordFile::load<StickerSaveDataClass>(saveDataLocation, "stickerSaveData.json",
                                                                 log(), "laying out a fresh sticker board");
    // The record in memory is replaced either way, so placements not yet saved are lost when this
    // runs.
    stickerSaveData = loaded.record ? std::move(*loaded.record) : StickerSaveDataClass();
    // Entry k is sticker k: a layout written for another number of stickers is fitted to the page.
    if (stickerSaveData.FitTo(stickers.size()))
        log().info("stickerSaveData.json was fitted to the page's " + std::to_string(stickers.size()) +
                   " stickers");
}

void StickerGameScript::Save() {
    engine::RecordFile::save(saveDataLocation, "stickerSaveData.json", engine::toJsonText(stickerSaveData, false),
                             log());
}
