/*
 * Lays out one framed thumbnail per hunt page in a grid of five columns, each with a tick and a
 * hint badge that start hidden. buildHuntMap makes the objects and gives the map script pointers
 * to them, plus a function that paints a page's picture on request. connectHuntMap has to follow,
 * because the entries are built without their hunt and are matched to the master's objects by page
 * name.
 */
#include "content/HuntMapContent.h"

#include <opencv2/imgproc.hpp>

#include "book/BookPages.h"
#include "book/PagePainter.h"
#include "content/HuntPages.h"
#include "content/MenuKit.h"
#include "content/UiBuilding.h"
#include "content/assets/DrawnOnce.h"
#include "content/assets/HuntPictures.h"
#include "content/assets/MatTexture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "eyespy/HiddenItemScene.h"
#include "huntmap/UIHuntMap.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;

constexpr int kColumns = 5;
const Vec2 kPictureSize{150, 210};
constexpr float kColumnStep = 172;
constexpr float kRowStep = 228;
constexpr float kTopRowY = -890;  // the panel's top to the first row's middle
const Color kBadgeColor = Color::fromBytes(255, 255, 255, 235);
const Color kFrameColor = Color::fromBytes(45, 52, 54);

// Returns null for a name that findPage does not know. Drawing at twice each side gives 300 x 420
// pixels for a picture shown at 150 x 210.
std::shared_ptr<engine::Sprite> smallPicture(const std::string& target) {
    const book::BookPage* page = book::findPage(target);
    if (!page) return nullptr;
    // Painted at the picture's own size and shrunk, as the book prints it.
    const cv::Mat picture = book::paintPage(*page, {static_cast<int>(kPictureSize.x) * 2, static_cast<int>(kPictureSize.y) * 2});
    return engine::Sprite::create(textureFromBgr(picture, "HuntMap/" + target));
}

}  // namespace

UIHuntMap& buildHuntMap(const MenuKit& kit, engine::SceneObject& panel) {
    const HuntPictures& pictures = drawnOnce<HuntPictures>(kit.canvas.engine(), "Content/HuntPictures");
    engine::SceneObject& mapObject = uiChild(panel, "HuntMap", {0.5f, 1}, {0, 0}, {0, 0}).object();
    auto& map = mapObject.addComponent<UIHuntMap>();
    for (std::size_t i = 0; i < pictures.hintIcons.size(); ++i) map.hintIcons[i] = pictures.hintIcons[i];
    map.pagePicture = smallPicture;
    const std::vector<std::string>& pages = huntPageNames();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        // The middle column is at x 0: index 7 is column 2, row 1, so it stands at x 0 and y -890
        // - 228 = -1118, while index 0 is at x -2 * 172 = -344.
        const Vec2 at{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kColumnStep, kTopRowY - kRowStep * static_cast<float>(row)};
        engine::SceneObject& frame = uiChild(mapObject, pages[i], {0.5f, 1}, at, kPictureSize + Vec2{8, 8}).object();
        addImage(frame, kFrameColor).raycastTarget = false;
        engine::Image& picture = addImage(uiChild(frame, "Picture", {0.5f, 0.5f}, {0, 0}, kPictureSize).object(), Color::white());
        picture.raycastTarget = false;

        engine::SceneObject& found = uiChild(frame, "Found", {0.5f, 0.5f}, {0, 0}, {110, 110}).object();
        addImage(found, Color::white()).sprite = pictures.checkMark;
        found.setActive(false);

        engine::SceneObject& hiding = uiChild(frame, "Hiding", {1, 0}, {-30, 30}, {84, 84}).object();
        addImage(hiding, kBadgeColor).sprite = pictures.round;
        engine::Image& hint = addImage(uiChild(hiding, "Hint", {0.5f, 0.5f}, {0, 0}, {66, 66}).object(), Color::white());
        hint.raycastTarget = false;
        hiding.setActive(false);

        // The hunt stays null until connectHuntMap; the picture and hint images have no sprite
        // yet.
        map.pages.push_back({pages[i], nullptr, &picture, &found, &hiding, &hint});
    }
    map.count = &addLabel(uiChild(mapObject, "Count", {0.5f, 1}, {0, -745}, {400, 56}).object(), "", 50,
                          Color::white());
    return map;
}

void connectHuntMap(UIHuntMap& map, const engine::SceneObject& master) {
    // A page whose name is not found under the master keeps the hunt it had, which is null after
    // building.
    for (UIHuntMap::MapPage& page : map.pages)
        if (const engine::SceneObject* target = master.find(page.target))
            page.hunt = target->getComponentInChildren<HiddenItemScene>(true);
}

}  // namespace content
