// The sticker board (page 50): the hunt's fifteen stickers and three that every child has, laid on
// the printed page with the buttons along the bottom of the screen.
#include <string>

#include "content/UiBuilding.h"
#include "content/assets/HuntPictures.h"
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
#include "stickers/StickerGameScript.h"

namespace content::pages {

namespace {

// A sticker of scale 1 is this many units wide; with the board's allowed area its edge stays
// about 7 units from the middle of the page whatever its scale.
constexpr float kStickerSize = 5;
// Drawn width is kStickerSize times the scale: a starter is 5 units wide, a hunt sticker 5 × 0.7 =
// 3.5.
constexpr float kStarterScale = 1;
constexpr float kHuntStickerScale = 0.7f;
// The starters take the lowest sticker numbers, so a face number minus this is the hunt index. It
// has to equal the size of starterStickers, or scales and unlockable slots shift.
constexpr std::size_t kStarters = 3;

// Two rows of eleven places, low enough to leave the page's printed caption in view: the top row
// holds the remove button, the chosen sticker and nine stickers, the bottom row the other nine
// stickers and, at its far end, the button that removes them all.
constexpr float kBarHeight = 236;
constexpr float kButtonSize = 86;
constexpr float kButtonStep = 96;
constexpr float kRowY = 50;
constexpr int kPlacesPerRow = 11;
constexpr int kStickersPerRow = 9;

// The middle of place `column` (0 at the left) of the top or bottom row.
engine::Vec2 place(int column, bool top) {
    return {static_cast<float>(column - kPlacesPerRow / 2) * kButtonStep, top ? kRowY : -kRowY};
}

// Pads to two digits: 7 gives "07" and 12 stays "12".
std::string numbered(const char* prefix, std::size_t n) {
    return prefix + std::string(n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

void buildStickerBoard(engine::SceneObject& pageScene) {
    const StickerPictures& pictures = drawnOnce<StickerPictures>(pageScene.engine(), "Content/StickerPictures");
    const HuntPictures& hunt = drawnOnce<HuntPictures>(pageScene.engine(), "Content/HuntPictures");

    addPageSurface(pageScene, engine::Layers::StickerPage);
    auto& board = pageScene.addComponent<StickerGameScript>();
    board.sceneCamera = arCamera(pageScene);
    board.origin = &pageScene.createChild("StickerArea");

    // Sticker k: the starters first, then the hunt's stickers by their index (tier + 3 × type).
    engine::SceneObject& stickers = pageScene.createChild("Stickers");
    std::vector<SpriteRef> faces(pictures.starterStickers.begin(), pictures.starterStickers.end());
    faces.insert(faces.end(), hunt.stickers.begin(), hunt.stickers.end());
    for (std::size_t k = 0; k < faces.size(); ++k)
        board.stickers[k] =
            &addFlatPicture(stickers, numbered("Sticker", k), sizedForWorld(faces[k], kStickerSize),
                            k < kStarters ? kStarterScale : kHuntStickerScale);

    const PageCanvas canvas = addPageCanvas(pageScene);
    engine::SceneObject& bar = addButtonBar(canvas.root, kBarHeight);
    engine::SceneObject& row = uiChild(bar, "StickerButtons", {0.5f, 0.5f}, {0, 0}, {0, 0}).object();
    for (std::size_t k = 0; k < faces.size(); ++k) {
        const bool top = static_cast<int>(k) < kStickersPerRow;
        const int column = static_cast<int>(k) % kStickersPerRow + (top ? 2 : 0);
        engine::Button& button =
            pictureButton(row, numbered("StickerButton", k), place(column, top), kButtonSize, faces[k], canvas.clicks,
                          [&board, k](engine::SceneObject& self) {
                              board.AssignStickerValue(static_cast<int>(k));
                              board.SetIndicatorPosition(&self);
                              board.UpdateResetIndicatorSprite();
                          });
        if (k >= kStarters) board.unlockableStickersUI[k - kStarters] = &button;
        if (k == 0)
            board.indicator = &addChoiceMarker(button.object(), kButtonSize + 14, pictures.chosenRing);
    }

    engine::SceneObject& controls = uiChild(bar, "Controls", {0.5f, 0.5f}, {0, 0}, {0, 0}).object();
    pictureButton(controls, "RemoveButton", place(0, true), kButtonSize, pictures.removeOne, canvas.clicks,
                  [&board](engine::SceneObject&) { board.ResetSticker(); });
    engine::Image& chosen =
        addImage(uiChild(controls, "ChosenSticker", {0.5f, 0.5f}, place(1, true), {kButtonSize, kButtonSize})
                     .object(),
                 engine::Color::white());
    chosen.sprite = faces[0];
    chosen.preserveAspect = true;
    board.resetIndicatorSprite = &chosen;
    pictureButton(controls, "RemoveAllButton", place(kPlacesPerRow - 1, false), kButtonSize, pictures.removeAll,
                  canvas.clicks, [&board](engine::SceneObject&) { board.ResetAllStickers(); });
}

}  // namespace content::pages
