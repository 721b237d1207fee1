#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "stickers/StickerSaveDataClass.h"

namespace engine {
class Button;
class Camera;
class Image;
class SceneObject;
}  // namespace engine

// The sticker board on the book's sticker page. The child chooses a sticker with its button and
// taps the page: the sticker lies flat where the tap met the page, turned to the camera and drawn
// above those placed before it. Tapping again moves it. The layout is read when the page shows and
// written to stickerSaveData.json when it goes away.
class StickerGameScript : public engine::Component {
public:
    static constexpr const char* kPageLayer = "StickerPage";
    static constexpr float kMaxRayLength = 100;
    // Just above the paper, so a sticker never sinks into the printed page.
    static constexpr float kStickerHeight = 0.01f;
    static constexpr std::size_t kUnlockableStickers = 15;
    // Orders handed out stay at most this far apart (a sticker placed every second for eleven
    // days); beyond it, as in a damaged file, they are numbered again from 0 in the same order.
    static constexpr int kMaxSortingOrderSpread = 1'000'000;

    StickerSaveDataClass stickerSaveData;
    std::string saveDataLocation;
    int pageLayer = 0;
    engine::Ref<engine::SceneObject> indicator;
    engine::Ref<engine::Image> resetIndicatorSprite;
    engine::Ref<engine::SceneObject> origin;
    engine::Ref<engine::Camera> sceneCamera;
    int stickerToUse = 0;
    // By sticker number; each has a sprite renderer and lies turned 90° about x.
    std::vector<engine::Ref<engine::SceneObject>> stickers =
        std::vector<engine::Ref<engine::SceneObject>>(StickerSaveDataClass::kStickers);
    // Button i can be pressed once the hunt's sticker i is collected.
    std::vector<engine::Ref<engine::Button>> unlockableStickersUI =
        std::vector<engine::Ref<engine::Button>>(kUnlockableStickers);
    int maxSortingOrder = 0;

    // The live state of the stickers: the loaded record's own entries.
    std::vector<StickerClass>& stickersMeta() { return stickerSaveData.savedStickers; }
    const std::vector<StickerClass>& stickersMeta() const { return stickerSaveData.savedStickers; }

    void AssignStickerValue(int stickerValue);
    void SetIndicatorPosition(engine::SceneObject* newParent);
    void UpdateResetIndicatorSprite();
    void ResetSticker();
    void ResetAllStickers();
    void UpdateSticker(int stickerToUpdate);
    void InitializeSortingOrderValues();
    void AdjustStickerPosition();
    static float SetAdjustAmountX(float scale);
    static float SetAdjustAmountY(float scale);

    // Reads stickerSaveData.json (a fresh layout when there is none); does not write.
    void Load();
    // Writes the whole layout over stickerSaveData.json.
    void Save();

    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    bool isSticker(int index) const;
    // Gives the stickers the orders 0, 1, 2, ... in their drawing order (equal orders stay equal)
    // and `maxSortingOrder` the highest of them.
    void RenumberSortingOrders();
    void PlaceChosenSticker(engine::Vec3 hitPoint);
};
