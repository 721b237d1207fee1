#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "stickers/BookOneStickerClass.h"

namespace engine {
class Button;
class Camera;
class Image;
class SceneObject;
class Sprite;
}  // namespace engine

// The title page's stamps: the child picks a picture from the row of buttons at the bottom of the
// screen and taps the page; four stamps stay, and each new one takes the place of the oldest.
// They last while the app runs, across hiding and showing the page, and are never written down.
class BookOneStickerGameScript : public engine::Component {
public:
    static constexpr const char* kPageLayer = "TitlePage";
    static constexpr std::size_t kSlots = 4;
    // The row of sticker buttons fills this share of the screen, from the bottom.
    static constexpr float kButtonRowShare = 0.16f;
    static constexpr float kStampHeight = 0.001f;

    int PageLayer = 0;
    float MaxRayLength = 100;
    engine::Ref<engine::SceneObject> Origin;
    engine::Ref<engine::Camera> Cam;
    // Index = sticker picture.
    std::vector<engine::Ref<engine::Button>> UIButtons;
    engine::Ref<engine::Image> Indicator;
    std::array<BookOneStickerClass, kSlots> StickersMeta;
    std::array<engine::Ref<engine::SceneObject>, kSlots> Stickers;
    std::vector<std::shared_ptr<engine::Sprite>> StickerTypes;
    int NextStickerIndex = 0;
    int NextSortingOrder = 0;
    int NextStickerType = 0;
    BookOneStickerClass IntermediateSticker;
    // How far from Origin a stamp may lie, across and in depth, in world units. The defaults suit
    // a title page target a little under a unit wide; a scene whose page is larger sets its own.
    float AreaHalfWidth = 0.266f;
    float AreaHalfDepth = 0.43f;

    void SelectSticker(int StickerSpriteIndex);
    void ResetStickers();
    void CycleStickerIndex();
    void PrepareIntermediateSticker();
    void LoadStickers();
    void InitializeStickerPlacementValues();
    // Shows slot `StickerToUpdate` as IntermediateSticker says, then moves on to the next slot.
    void UpdateSticker(int StickerToUpdate);
    void AdjustStickerPosition();
    static void AssignStickerValuesTo(const BookOneStickerClass& FromSticker, BookOneStickerClass& ToSticker);

    void onEnable() override;
    void onUpdate() override;

private:
    void Stamp(engine::Vec3 hitPoint);
};
