/*
 * Checks how canvases and anchored rectangles turn into screen pixels, and which image a screen
 * point hits. Sizes and offsets are given in canvas units, multiplied by the canvas scale, and
 * placed relative to the parent's anchors. The fixture's screen is 540 × 960, which makes one
 * canvas unit half a pixel, and y grows upward from the bottom left. Changing the screen size in a
 * test changes the results of the same elements.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRaycaster.h"

using namespace engine;

namespace {

// Compares with a tolerance, since scaling and anchoring leave small rounding errors in the
// floats.
void expectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() {
        player.engine().system<Screen>().setSize(540, 960);  // half the reference: scale 0.5
        canvas = &scene.createObject("Menus").addComponent<Canvas>();
    }

    // With both anchors on one point, the size delta is the element's full size in canvas units.
    RectTransform& element(SceneObject& parent, const std::string& name, Vec2 size) {
        RectTransform& rect = parent.createChild(name).addComponent<RectTransform>();
        rect.sizeDelta = size;
        return rect;
    }

    HeadlessPlayer player;
    Scene& scene = player.createScene();
    Canvas* canvas = nullptr;
};

// A match of 0 takes the width ratio and 1 the height ratio, against 1080 × 1920. For 1080 × 960
// these are 1 and 0.5, and halfway between is their geometric mean, √0.5 ≈ 0.7071, not the average
// 0.75.
TEST_F(LayoutTest, CanvasScalesWithTheScreen) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    } cases[] = {{{1080, 1920}, 0, 1}, {{540, 960}, 0, 0.5f}, {{1080, 960}, 0, 1}, {{1080, 960}, 1, 0.5f},
                 {{1080, 960}, 0.5f, 0.70711f}};
    for (const Case& c : cases) {
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(c.screen), c.scale, 1e-4f);
    }
}

TEST_F(LayoutTest, AnchorsPivotAndPositionGiveTheScreenRectangle) {
    // Centred, 200 × 100 canvas units, 100 to the right: 100 × 50 pixels at half scale.
    RectTransform& box = element(canvas->object(), "Box", {200, 100});
    box.setAnchoredPosition({100, 0});
    // The screen's centre is (270, 480). 100 units right is 50 pixels, and half the width takes 50
    // off again, so the left edge is at 270 and the bottom at 455.
    expectRect(box.screenRect(), {270 - 50 + 50, 480 - 25, 100, 50});
    EXPECT_NEAR(box.anchoredPosition().x, 100, 1e-4f);

    // Anchored to the top-left corner, pivot at its own top left.
    RectTransform& corner = element(canvas->object(), "Corner", {100, 40});
    corner.anchorMin = corner.anchorMax = {0, 1};
    corner.pivot = {0, 1};
    corner.setAnchoredPosition({20, -10});
    // The rectangle's y is its bottom edge: from the top at 960, 5 pixels of offset and 20 of
    // height go down to 935.
    expectRect(corner.screenRect(), {10, 960 - 5 - 20, 50, 20});

    // Stretched over the parent with a margin of 10 each side, and scaled by its object.
    RectTransform& fill = element(box.object(), "Fill", {-20, -20});
    fill.anchorMin = {0, 0};
    fill.anchorMax = {1, 1};
    // The size delta is added to the stretched parent size: 200 - 20 by 100 - 20 units is 90 × 40
    // pixels, centred in the box.
    expectRect(fill.screenRect(), {275, 460, 90, 40});
    box.transform().setLocalScale({2, 2, 1});
    // The box grows around its pivot at (320, 480), and its child doubles with it to 180 × 80.
    expectRect(fill.screenRect(), {320 - 90, 480 - 40, 180, 80});
    EXPECT_TRUE(fill.containsScreenPoint({320, 480}));
    EXPECT_FALSE(fill.containsScreenPoint({100, 480}));
}

TEST_F(LayoutTest, CornerAnchorsHoldWhenTheScreenChangesShape) {
    RectTransform& corner = element(canvas->object(), "Corner", {100, 40});
    corner.anchorMin = corner.anchorMax = {1, 1};
    corner.pivot = {1, 1};
    corner.setAnchoredPosition({-20, -10});
    expectRect(corner.screenRect(), {540 - 10 - 50, 960 - 5 - 20, 50, 20});

    player.engine().system<Screen>().setSize(1080, 1080);  // square now: canvas 1080 × 1080 at scale 1
    // The width gives the scale here, 1080 / 1080 = 1; the height would have given 0.5625. The
    // offsets now count in whole pixels from the new corner.
    expectRect(corner.screenRect(), {1080 - 20 - 100, 1080 - 10 - 40, 100, 40});
    EXPECT_EQ(corner.anchoredPosition(), (Vec2{-20, -10}));

    // Code that moves the transform moves the anchored position with it.
    Vec3 local = corner.transform().localPosition();
    corner.transform().setLocalPosition({local.x - 30, local.y, local.z});
    // The move of -30 is added to the earlier offset of -20, and the new offset then survives the
    // next change of screen size, where 50 units are 25 pixels.
    EXPECT_NEAR(corner.anchoredPosition().x, -50, 1e-3f);
    player.engine().system<Screen>().setSize(540, 960);
    expectRect(corner.screenRect(), {540 - 25 - 50, 960 - 5 - 20, 50, 20});
}

TEST_F(LayoutTest, RaycastFindsTheTopmostTarget) {
    RectTransform& back = element(canvas->object(), "Back", {400, 400});
    RectTransform& front = element(canvas->object(), "Front", {100, 100});
    Image& backImage = back.object().addComponent<Image>();
    Image& frontImage = front.object().addComponent<Image>();
    const Vec2 centre{270, 480};

    // Siblings are drawn in order, so the later one, Front, lies on top.
    EXPECT_EQ(UiRaycaster::topmost(player.engine(), centre), &frontImage);
    EXPECT_EQ(UiRaycaster::raycastAll(player.engine(), centre).size(), 2u);
    // Front reaches only 25 pixels from the centre and Back 100, so a point 80 to the right
    // touches Back alone.
    EXPECT_EQ(UiRaycaster::topmost(player.engine(), {270 + 80, 480}), &backImage);

    frontImage.raycastTarget = false;
    EXPECT_EQ(UiRaycaster::topmost(player.engine(), centre), &backImage);
    frontImage.raycastTarget = true;
    back.object().setAsLastSibling();
    EXPECT_EQ(UiRaycaster::topmost(player.engine(), centre), &backImage);

    // A canvas with a higher sorting order covers the first.
    Canvas& popup = scene.createObject("Popup").addComponent<Canvas>();
    popup.sortingOrder = 5;
    // The popup is the newer canvas, but its order of 5 is below 10, so the sorting order decides
    // and not the order of creation.
    canvas->sortingOrder = 10;
    Image& cover = element(popup.object(), "Cover", {1080, 1920}).object().addComponent<Image>();
    EXPECT_EQ(UiRaycaster::topmost(player.engine(), centre), &backImage);
    popup.sortingOrder = 20;
    EXPECT_EQ(UiRaycaster::topmost(player.engine(), centre), &cover);
    popup.object().setActive(false);
    EXPECT_EQ(UiRaycaster::topmost(player.engine(), centre), &backImage);
    // The full-screen cover is inactive and Back starts at x = 170, so nothing is under this
    // corner point.
    EXPECT_EQ(UiRaycaster::topmost(player.engine(), {5, 5}), nullptr);
}

}  // namespace
