/*
 * Turns taps on the title page into stamps held in a ring of four slots. IntermediateSticker is
 * the working copy: a tap, a reload or a reset fills it, then UpdateSticker shows it in a slot,
 * stores it in StickersMeta if it exists, and moves the slot index and drawing order on.
 * StickersMeta outlives hiding the page, so enabling redraws the scene objects from it.
 */
#include "stickers/BookOneStickerGameScript.h"

#include "engine/core/Engine.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "stickers/PageArea.h"
#include "stickers/PageSurfaceTaps.h"

// The order matters. LoadStickers goes through UpdateSticker, which raises NextSortingOrder by one
// for each slot, so the placement values are worked out from StickersMeta afterwards.
// IntermediateSticker still holds the order left by loading and has to be given the new one last.
void BookOneStickerGameScript::onEnable() {
    LoadStickers();
    InitializeStickerPlacementValues();
    IntermediateSticker.SortingOrder = NextSortingOrder;
    PageLayer = engine::Layers::getMask({kPageLayer});
}

void BookOneStickerGameScript::onUpdate() {
    if (!Cam) return;
    // The sticker buttons fill the bottom of the screen; touches there are the buttons' own, as
    // touches on the menus over the page are the menus'.
    const float buttonRowTop = kButtonRowShare * static_cast<float>(engine().system<engine::Screen>().height);
    // On a screen 1000 pixels high the row ends at 160, so a touch at y 150 is ignored and one at
    // 200 can stamp.
    const auto hits = PageSurfaceTaps::hitPointsOffUI(
        engine(), *Cam, PageLayer, MaxRayLength,
        [buttonRowTop](const engine::Touch& touch) { return touch.position.y > buttonRowTop; });
    for (const engine::Vec3& hit : hits) Stamp(hit);
}

// Exists must be set before UpdateSticker, which would otherwise hide the slot. The position is
// limited to the page before it is drawn and stored. Cam must be set; onUpdate checks it.
void BookOneStickerGameScript::Stamp(engine::Vec3 hitPoint) {
    IntermediateSticker.Position = {hitPoint.x, kStampHeight, hitPoint.z};
    IntermediateSticker.Rotation = engine::Quat::euler(90, Cam->transform().eulerAngles().y + 180, 180);
    IntermediateSticker.StickerType = NextStickerType;
    IntermediateSticker.Exists = true;
    AdjustStickerPosition();
    UpdateSticker(NextStickerIndex);
}

void BookOneStickerGameScript::LoadStickers() {
    for (int k = 0; k < static_cast<int>(kSlots); ++k) {
        AssignStickerValuesTo(StickersMeta[static_cast<std::size_t>(k)], IntermediateSticker);
        UpdateSticker(k);
    }
}

void BookOneStickerGameScript::InitializeStickerPlacementValues() {
    // The newest stamp has the highest order; the next one goes to the slot after it, which holds
    // the oldest. Slots that were never stamped (order 0) do not count.
    std::size_t newest = 0;
    int highest = 0;
    for (std::size_t k = 0; k < kSlots; ++k) {
        if (StickersMeta[k].SortingOrder > highest) {
            highest = StickersMeta[k].SortingOrder;
            newest = k;
        }
    }
    // With orders 5, 6, 3, 4 the newest is slot 1, so the next stamp goes to slot 2, which holds
    // the oldest, 3. From slot 3 the index wraps to 0.
    NextStickerIndex = static_cast<int>((newest + 1) % kSlots);
    NextSortingOrder = highest;
}

// Reads what to show from IntermediateSticker, not from the slot, so callers fill that first. The
// index and order move on even when the slot is hidden or the number is out of range.
void BookOneStickerGameScript::UpdateSticker(int StickerToUpdate) {
    if (StickerToUpdate >= 0 && StickerToUpdate < static_cast<int>(kSlots)) {
        const auto slot = static_cast<std::size_t>(StickerToUpdate);
        engine::SceneObject* object = Stickers[slot].get();
        if (IntermediateSticker.Exists) {
            if (object) {
                object->setActive(true);
                if (auto* renderer = object->getComponent<engine::SpriteRenderer>()) {
                    const int type = IntermediateSticker.StickerType;
                    // A type without a picture leaves the renderer's present sprite in place.
                    if (type >= 0 && type < static_cast<int>(StickerTypes.size()))
                        renderer->sprite = StickerTypes[static_cast<std::size_t>(type)];
                    renderer->sortingOrder = IntermediateSticker.SortingOrder;
                }
                object->transform().setPosition(IntermediateSticker.Position);
                object->transform().setRotation(IntermediateSticker.Rotation);
            }
            AssignStickerValuesTo(IntermediateSticker, StickersMeta[slot]);
        } else if (object) {
            object->setActive(false);
        }
    }
    CycleStickerIndex();
    PrepareIntermediateSticker();
}

// With the centre at x 0 and a half width of 0.266, a tap at x 0.5 is stamped at 0.266.
void BookOneStickerGameScript::AdjustStickerPosition() {
    const engine::Vec3 centre = Origin ? Origin->transform().position() : engine::Vec3{};
    IntermediateSticker.Position =
        PageArea::keepInside(IntermediateSticker.Position, centre, AreaHalfWidth, AreaHalfDepth);
}

// An unknown picture keeps the previous choice. A known one is chosen even if it has no button or
// there is no indicator to move.
void BookOneStickerGameScript::SelectSticker(int StickerSpriteIndex) {
    if (StickerSpriteIndex < 0 || StickerSpriteIndex >= static_cast<int>(StickerTypes.size())) {
        log().warning("The title page has no sticker picture " + std::to_string(StickerSpriteIndex));
        return;
    }
    NextStickerType = StickerSpriteIndex;
    if (!Indicator || StickerSpriteIndex >= static_cast<int>(UIButtons.size())) return;
    if (engine::Button* button = UIButtons[static_cast<std::size_t>(StickerSpriteIndex)].get())
        Indicator->object().setParent(&button->object(), false);
}

// Clears the stored slot first, because UpdateSticker doesn't write back a sticker that doesn't
// exist. The four calls take NextStickerIndex once round the ring, back to where it was.
void BookOneStickerGameScript::ResetStickers() {
    for (int k = 0; k < static_cast<int>(kSlots); ++k) {
        BookOneStickerClass& slot = StickersMeta[static_cast<std::size_t>(k)];
        slot.Exists = false;
        slot.SortingOrder = 0;
        AssignStickerValuesTo(slot, IntermediateSticker);
        UpdateSticker(k);
    }
}

void BookOneStickerGameScript::CycleStickerIndex() {
    NextStickerIndex = (NextStickerIndex + 1) % static_cast<int>(kSlots);
}

void BookOneStickerGameScript::PrepareIntermediateSticker() {
    ++NextSortingOrder;
    IntermediateSticker.SortingOrder = NextSortingOrder;
}

void BookOneStickerGameScript::AssignStickerValuesTo(const BookOneStickerClass& FromSticker,
                                                     BookOneStickerClass& ToSticker) {
    ToSticker = FromSticker;
}
