// The title page: five stamps to choose along the bottom of the screen, four of them on the page
// at a time.
#include <string>

#include "content/UiBuilding.h"
#include "content/assets/DrawnOnce.h"
#include "content/assets/StickerPictures.h"
#include "content/pages/PageBuilders.h"
#include "content/pages/StickerPageKit.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "stickers/BookOneStickerGameScript.h"

namespace content::pages {

namespace {

constexpr float kStampSize = 4.5f;
// The page is 20 × 28 units: a stamp stays whole on it, clear of the page's edge.
constexpr float kAreaHalfWidth = 7.2f;
constexpr float kAreaHalfDepth = 10.8f;
// The button row keeps within the bottom 16 % of the screen, where taps never stamp.
constexpr float kBarHeight = 290;
constexpr float kButtonSize = 150;
constexpr float kButtonStep = 170;

}  // namespace

void buildTitleStamps(engine::SceneObject& pageScene) {
    const StickerPictures& pictures = drawnOnce<StickerPictures>(pageScene.engine(), "Content/StickerPictures");

    addPageSurface(pageScene, engine::Layers::TitlePage);
    auto& stamps = pageScene.addComponent<BookOneStickerGameScript>();
    stamps.Cam = arCamera(pageScene);
    stamps.Origin = &pageScene.createChild("StampArea");
    stamps.AreaHalfWidth = kAreaHalfWidth;
    stamps.AreaHalfDepth = kAreaHalfDepth;
    for (const SpriteRef& picture : pictures.stamps)
        stamps.StickerTypes.push_back(sizedForWorld(picture, kStampSize));

    engine::SceneObject& slots = pageScene.createChild("Stamps");
    for (std::size_t k = 0; k < BookOneStickerGameScript::kSlots; ++k)
        stamps.Stickers[k] = &addFlatPicture(slots, "Stamp" + std::to_string(k), stamps.StickerTypes[0]);

    const PageCanvas canvas = addPageCanvas(pageScene);
    engine::SceneObject& bar = addButtonBar(canvas.root, kBarHeight);
    const float first = -2.5f * kButtonStep;
    for (std::size_t i = 0; i < pictures.stamps.size(); ++i) {
        engine::Button& button = pictureButton(
            bar, "StampButton" + std::to_string(i), {first + static_cast<float>(i) * kButtonStep, 0},
            kButtonSize, pictures.stamps[i], canvas.clicks,
            [&stamps, i](engine::SceneObject&) { stamps.SelectSticker(static_cast<int>(i)); });
        stamps.UIButtons.emplace_back(&button);
        if (i == 0)
            stamps.Indicator = addChoiceMarker(button.object(), kButtonSize + 16, pictures.chosenRing)
                                   .getComponent<engine::Image>();
    }
    pictureButton(bar, "ClearButton", {first + 5 * kButtonStep, 0}, kButtonSize * 0.8f, pictures.removeAll,
                  canvas.clicks, [&stamps](engine::SceneObject&) { stamps.ResetStickers(); });
}

}  // namespace content::pages
