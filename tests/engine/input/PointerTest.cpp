/*
 * Checks how touches reach UI elements as pointer events: sliders, input fields and custom
 * handlers on a canvas. The fixture builds the canvas, and its helpers press, drag, lift and tap
 * queue a finger request and step the player, so that a test can read the outcome straight away.
 * Expected values are worked out from screen positions, which works because one canvas unit is one
 * pixel. The last test checks the mapping from screen points to an element's own rectangle, on
 * which PointerLog relies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessPlayer.h"
#include "engine/input/Input.h"
#include "engine/platform/OnScreenKeyboard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

// A joystick-like handler: notes each event with the point in its own rectangle.
class PointerLog : public Component, public PointerHandler {
public:
    // Keeps a reference, so the caller's vector has to live as long as events can arrive.
    explicit PointerLog(std::vector<std::string>& log) : log_(log) {}
    void onPointerDown(const PointerEventData& e) override { note("down", e); }
    void onDrag(const PointerEventData& e) override { note("drag", e); }
    void onPointerUp(const PointerEventData& e) override { note("up", e); }

private:
    void note(const char* what, const PointerEventData& e) {
        // The mapping gives an optional, empty when the element's scale cannot be inverted; the
        // logged elements keep their default scale. The result counts from the pivot, here the
        // centre: (840, 980) on an element centred at (540, 960) is logged as 300,20.
        const auto local = getComponent<RectTransform>()->screenPointToLocalPoint(e.position);
        log_.push_back(std::string(what) + " " + std::to_string(int(local->x)) + "," +
                       std::to_string(int(local->y)) + " finger " + std::to_string(e.pointerId));
    }
    std::vector<std::string>& log_;
};

// A canvas at one pixel per unit (the reference resolution is the screen's) with 600 x 40
// elements in the middle of the screen: x 240..840, y 940..980.
class PointerTest : public ::testing::Test {
protected:
    PointerTest() {
        canvas.addComponent<Canvas>();
        canvas.addComponent<RectTransform>();
    }
    // Position is an offset from the middle of the screen, so {0, 200} centres the element at
    // (540, 1160). The Image is what a touch can hit.
    SceneObject& element(const std::string& name, Vec2 at = {0, 0}) {
        SceneObject& o = canvas.createChild(name);
        RectTransform& rect = o.addComponent<RectTransform>();
        rect.sizeDelta = {600, 40};
        rect.setAnchoredPosition(at);
        o.addComponent<Image>();
        return o;
    }
    void press(Vec2 at, int finger = 1) {
        input().pressFinger(finger, at);
        player.step();
    }
    void drag(Vec2 to, int finger = 1) {
        input().moveFinger(finger, to);
        player.step();
    }
    void lift(int finger = 1) {
        input().releaseFinger(finger);
        player.step();
    }
    void tap(Vec2 at) {
        input().tap(at);
        // A tap needs two frames, one for the press and one for the release.
        player.step(2);
    }
    Input& input() { return player.engine().system<Input>(); }

    // The order of these three members matters: scene is made from player and canvas from scene,
    // and the constructor body then fills the canvas.
    HeadlessPlayer player;
    Scene& scene = player.createScene();
    SceneObject& canvas = scene.createObject("Canvas");
};

TEST_F(PointerTest, ASliderFollowsAFingerDraggedAlongItsBar) {
    Slider& slider = element("Slider").addComponent<Slider>();
    std::vector<float> changes;
    slider.onValueChanged.add([&](float v) { changes.push_back(v); });
    // The bar runs from x = 240 over 600 pixels, so 390 gives (390 - 240) / 600 = 0.25, and 690
    // below gives 0.75.
    press({390, 960});
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    drag({690, 1500});  // off the bar upwards: still its finger
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    // Far beyond the right end, where the value is held at 1.
    drag({2000, 960});
    EXPECT_FLOAT_EQ(slider.value(), 1.f);
    lift();
    drag({300, 960});
    EXPECT_FLOAT_EQ(slider.value(), 1.f) << "a lifted finger drags nothing";
    // Three changes for three effective moves: neither the lift nor the drag after it reports a
    // value.
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1.f}));

    slider.interactable = false;
    press({390, 960});
    EXPECT_FLOAT_EQ(slider.value(), 1.f);
    lift();
}

TEST_F(PointerTest, TheNearestHandlerAboveTheTouchedElementGetsDownDragsAndUp) {
    std::vector<std::string> log;
    SceneObject& base = element("Base");
    // With the base itself no target, a touch can reach the handler only through the knob, which
    // covers x 490..590.
    base.getComponent<Image>()->raycastTarget = false;
    base.addComponent<PointerLog>(log);
    SceneObject& knob = base.createChild("Knob");
    knob.addComponent<RectTransform>().sizeDelta = {100, 40};
    knob.addComponent<Image>();

    // The knob has no handler, so the events go up to its parent. The log therefore holds points
    // in the base's rectangle, and the drags go on after the finger has left the knob.
    press({540, 960}, 2);
    drag({840, 980}, 2);
    drag({840, 980}, 2);  // no movement, no drag
    drag({1000, 960}, 2);
    lift(2);
    EXPECT_EQ(log, (std::vector<std::string>{"down 0,0 finger 2", "drag 300,20 finger 2",
                                             "drag 460,0 finger 2", "up 460,0 finger 2"}));

    log.clear();
    press({300, 960});  // on the base only, which is no raycast target
    lift();
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerTest, TappingAnInputFieldFocusesItAndShowsTheKeyboardUntilATapElsewhere) {
    InputField& first = element("First", {0, 200}).addComponent<InputField>();
    InputField& second = element("Second").addComponent<InputField>();
    OnScreenKeyboard& keyboard = player.engine().system<OnScreenKeyboard>();
    int endEdits = 0;
    first.onEndEdit.add([&](const std::string&) { ++endEdits; });

    tap({540, 1160});
    EXPECT_TRUE(first.isFocused());
    EXPECT_EQ(keyboard.owner(), &first);
    // Focusing the second field ends the edit of the first, which is why endEdits becomes 1 here.
    tap({540, 960});
    EXPECT_FALSE(first.isFocused());
    EXPECT_TRUE(second.isFocused());
    EXPECT_EQ(endEdits, 1);
    tap({540, 100});  // nothing there
    EXPECT_FALSE(second.isFocused());
    EXPECT_FALSE(keyboard.visible());

    first.interactable = false;
    tap({540, 1160});
    EXPECT_FALSE(first.isFocused());
    EXPECT_FALSE(keyboard.visible());

    second.activateInputField();
    // No step follows: the keyboard has to be gone as soon as the object is deactivated.
    second.object().setActive(false);
    EXPECT_FALSE(keyboard.visible()) << "a hidden field gives the keyboard back";
}

TEST_F(PointerTest, ScreenPointsMapIntoAnElementsOwnRectangle) {
    SceneObject& panel = element("Panel", {100, -200});
    RectTransform& rect = *panel.getComponent<RectTransform>();
    rect.pivot = {0, 0};
    // Set again after the pivot has changed, so that the new pivot lies at (640, 760), as the
    // points below expect.
    rect.setAnchoredPosition({100, -200});
    panel.transform().setLocalScale({2, 0.5f, 1});
    // The pivot (bottom left) sits at the screen's centre plus (100, -200).
    EXPECT_EQ(rect.screenPointToLocalPoint({640, 760}), Vec2(0, 0));
    // The offset from the pivot is (100, 10); divided by the scale (2, 0.5) it gives (50, 20).
    EXPECT_EQ(rect.screenPointToLocalPoint({740, 770}), Vec2(50, 20));
    EXPECT_EQ(rect.screenPointToLocalPoint({540, 760}), Vec2(-50, 0));
    // A width scaled to zero cannot be divided out again, so there is no local point to return.
    panel.transform().setLocalScale({0, 1, 1});
    EXPECT_FALSE(rect.screenPointToLocalPoint({640, 760}));
}

}  // namespace
