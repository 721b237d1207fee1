/*
 * Checks who receives a tap: the nearest object in the scene, a UI element in front of it, or
 * nobody. The fixture places a main camera, and tests add boxes that write their name to a shared
 * log when tapped, plus a canvas panel over the lower half of the screen when they need one. A tap
 * is queued, the player steps through its two frames, and then the log and a count of button
 * clicks show where it went. Further tests ask the event system directly which element lies under
 * a point or finger.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessPlayer.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Notes every tap its object receives.
class TapLog : public Component {
public:
    explicit TapLog(std::vector<std::string>& log) : log_(log) {}
    // Logs the object's name and not the component, so an object with two of these adds its name
    // twice for one tap.
    void onTap() override { log_.push_back(object().name()); }

private:
    std::vector<std::string>& log_;
};

// A main camera at the origin looking along +z, boxes in front of it and a canvas whose bottom
// half is covered by a panel.
class TapTest : public ::testing::Test {
protected:
    TapTest() {
        SceneObject& cam = scene.createObject("Camera");
        // The tag goes with the lookup through Camera::main() in screenPointOf(), whose result is
        // used without a null check.
        cam.setTag("MainCamera");
        cam.addComponent<Camera>();
    }
    SceneObject& box(const std::string& name, Vec3 position) {
        SceneObject& o = scene.createObject(name);
        o.transform().setPosition(position);
        o.addComponent<BoxCollider>();
        o.addComponent<TapLog>(log);
        return o;
    }
    SceneObject& bottomPanel() {
        SceneObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<Canvas>();
        canvas.addComponent<RectTransform>();
        SceneObject& panel = canvas.createChild("Panel");
        RectTransform& rect = panel.addComponent<RectTransform>();
        rect.anchorMin = {0, 0};
        // The anchors span the full width and the lower half, and a zero sizeDelta adds nothing to
        // that, so the panel covers y 0..960 of the 1920 pixels. lowCentre lies in its middle.
        rect.anchorMax = {1, 0.5f};
        rect.sizeDelta = {0, 0};
        rect.setAnchoredPosition({0, 0});
        panel.addComponent<Image>();
        return panel;
    }
    void tapAndSettle(Vec2 at) {
        input().tap(at);
        player.step(2);
    }
    // Projects the object's position to the screen and drops the depth. The name has to belong to
    // an object that can be found, since the result is dereferenced.
    Vec2 screenPointOf(const std::string& name) {
        const Vec3 p = Camera::main(player.engine())->worldToScreenPoint(player.engine().find(name)->transform().position());
        return {p.x, p.y};
    }
    Input& input() { return player.engine().system<Input>(); }
    EventSystem& ui() { return player.engine().system<EventSystem>(); }

    // Declared before player, so it is destroyed after it: the TapLog components hold references
    // to this vector.
    std::vector<std::string> log;
    HeadlessPlayer player;
    Scene& scene = player.createScene();
    const Vec2 centre{540, 960};
    const Vec2 lowCentre{540, 480};
};

TEST_F(TapTest, ReachesTheFrontObjectOnlyAndEachOfItsComponents) {
    SceneObject& front = box("Front", {0, 0, 5});
    // A second TapLog beside the one from box(), so one tap must log "Front" twice. "Behind" lies
    // on the same ray and must stay out of the log.
    front.addComponent<TapLog>(log);
    box("Behind", {0, 0, 10});
    tapAndSettle(centre);
    EXPECT_EQ(log, (std::vector<std::string>{"Front", "Front"}));
}

TEST_F(TapTest, MissesAndInactiveObjectsGetNothing) {
    box("Aside", {5, 0, 5});
    SceneObject& hidden = box("Hidden", {0, 0, 5});
    hidden.setActive(false);
    tapAndSettle(centre);
    EXPECT_TRUE(log.empty());
    hidden.setActive(true);
    // The object is active and can be hit again, but its one listener is switched off.
    hidden.getComponent<TapLog>()->setEnabled(false);
    tapAndSettle(centre);
    EXPECT_TRUE(log.empty()) << "a disabled component is not told";
}

TEST_F(TapTest, OnlyTheFrameATouchBeginsCounts) {
    box("Target", {0, 0, 5});
    // Begins in the corner of the screen, away from the box, so the one frame that could count as
    // a tap hits nothing.
    input().pressFinger(1, {0, 0});
    player.step();
    input().moveFinger(1, centre);  // slides onto the object: no tap
    player.step(2);
    input().releaseFinger(1);
    player.step();
    EXPECT_TRUE(log.empty());
}

TEST_F(TapTest, TapObjectAimsAtTheCollidersCentre) {
    box("Off", {1, -2, 8});
    // The box is off the centre of the view, so the tap arrives only if tapObject() aims through
    // the camera. The return value says whether the object could be aimed at: true here, false for
    // the box behind the camera below.
    EXPECT_TRUE(input().tapObject(*player.engine().find("Off")));
    player.step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Off"}));
    SceneObject& behindCamera = box("Back", {0, 0, -5});
    EXPECT_FALSE(input().tapObject(behindCamera));
}

TEST_F(TapTest, FingerOverUiIsToldPerFinger) {
    SceneObject& panel = bottomPanel();
    input().pressFinger(1, lowCentre);
    input().pressFinger(2, {540, 1500});
    player.step();
    EXPECT_TRUE(ui().isPointerOverUI(1));
    EXPECT_FALSE(ui().isPointerOverUI(2));
    EXPECT_FALSE(ui().isPointerOverUI(9)) << "no such finger";
    EXPECT_EQ(ui().elementAt(lowCentre), &panel);

    // The answer changes without a step in between, so the query looks at the present state of the
    // elements and not at a result kept from the last frame.
    panel.getComponent<Image>()->raycastTarget = false;
    EXPECT_FALSE(ui().isPointerOverUI(1));
    panel.getComponent<Image>()->raycastTarget = true;
    panel.setActive(false);
    EXPECT_FALSE(ui().isPointerOverUI(1));
}

TEST_F(TapTest, TopmostElementIsTheLastDrawn) {
    SceneObject& panel = bottomPanel();
    // A later child of the same canvas, so it is drawn over the panel. Placed 480 below the middle
    // it covers x 440..640 and y 380..580: lowCentre is inside, (100, 100) is not.
    SceneObject& cover = panel.parent()->createChild("Cover");
    RectTransform& rect = cover.addComponent<RectTransform>();
    rect.sizeDelta = {200, 200};
    rect.setAnchoredPosition({0, -480});
    cover.addComponent<Image>();
    EXPECT_EQ(ui().elementAt(lowCentre), &cover);
    EXPECT_EQ(ui().elementAt({100, 100}), &panel);
    // An element that is no raycast target is skipped, and the search goes on to the one beneath
    // it.
    cover.getComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(ui().elementAt(lowCentre), &panel);
}

TEST_F(TapTest, TapOverUiClicksTheButtonInsteadOfTheSceneBehind) {
    box("Below", {0, -2, 5});  // seen through the lower half of the screen
    // Guards the setup: unless the box shows below y = 960, the panel would not cover it and the
    // cases would prove nothing.
    ASSERT_LT(screenPointOf("Below").y, 960);
    SceneObject& panel = bottomPanel();
    Button& button = panel.addComponent<Button>();
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });

    struct Case {
        bool active;
        bool interactable;
        int clicks;
        bool sceneTapped;
    };
    const Case cases[] = {
        {true, true, 1, false},
        {true, false, 0, false},  // still blocks the scene
        {false, true, 0, true},   // an inactive panel is not there at all
    };
    // The same panel, button and box serve each case, so the flags are set afresh and the counter
    // and log emptied before the tap.
    for (const Case& c : cases) {
        panel.setActive(c.active);
        button.interactable = c.interactable;
        clicks = 0;
        log.clear();
        tapAndSettle(screenPointOf("Below"));
        EXPECT_EQ(clicks, c.clicks) << c.active << c.interactable;
        EXPECT_EQ(!log.empty(), c.sceneTapped) << c.active << c.interactable;
    }
}

TEST_F(TapTest, ReleaseOutsideTheButtonDoesNotClick) {
    SceneObject& panel = bottomPanel();
    int clicks = 0;
    panel.addComponent<Button>().onClick.add([&] { ++clicks; });
    input().pressFinger(1, lowCentre);
    player.step();
    // Move and release are both requested before the next step. The finger goes up at y = 1500,
    // above the panel's top edge at 960, although it went down on the button.
    input().moveFinger(1, {540, 1500});
    input().releaseFinger(1);
    player.step(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TapTest, CanvasGroupsAndNonTargetsDecideWhetherTheUiOrTheSceneBehindGetsATap) {
    box("Below", {0, -2, 5});
    SceneObject& panel = bottomPanel();
    Button& button = panel.addComponent<Button>();
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    // The group sits on the canvas, a level above the panel: it works on the whole panel.
    CanvasGroup& group = panel.parent()->addComponent<CanvasGroup>();

    struct Case {
        bool raycastTarget;
        bool blocksRaycasts;
        bool interactable;
        int clicks;
        bool sceneTapped;
    };
    const Case cases[] = {
        {true, true, true, 1, false},
        {false, true, true, 0, true},   // a picture that is no target lets the tap through
        {true, false, true, 0, true},   // so does a group that blocks no raycasts
        {true, true, false, 0, false},  // a group that is not interactable still covers the scene
    };
    // Each row changes one flag from the first, so a failure points to that flag. The three flags
    // printed with a failure name the row.
    for (const Case& c : cases) {
        panel.getComponent<Image>()->raycastTarget = c.raycastTarget;
        group.blocksRaycasts = c.blocksRaycasts;
        group.interactable = c.interactable;
        clicks = 0;
        log.clear();
        tapAndSettle(screenPointOf("Below"));
        EXPECT_EQ(clicks, c.clicks) << c.raycastTarget << c.blocksRaycasts << c.interactable;
        EXPECT_EQ(!log.empty(), c.sceneTapped) << c.raycastTarget << c.blocksRaycasts << c.interactable;
        // Asks by screen point, since the finger of the tap has already been lifted. The UI covers
        // the point exactly when the scene did not get the tap.
        EXPECT_EQ(ui().isPointerOverUI(screenPointOf("Below")), !c.sceneTapped);
    }

    group.alpha = 0.5f;
    // Alphas of nested groups multiply: 0.5 * 0.5 = 0.25. Once the inner group ignores its
    // parents, its own 0.5 is left.
    CanvasGroup& inner = panel.addComponent<CanvasGroup>();
    inner.alpha = 0.5f;
    EXPECT_FLOAT_EQ(panel.getComponent<Image>()->drawnColor().a, 0.25f);
    inner.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(panel.getComponent<Image>()->drawnColor().a, 0.5f);
    // The outer group is still not interactable after the last case, so this holds only because
    // the inner group cuts it off.
    EXPECT_TRUE(button.isInteractable()) << "the outer group no longer counts";
}

}  // namespace
