/*
 * Checks the behaviour of buttons, sliders, input fields, switches and labels without drawing
 * anything. Most tests build a widget in a fresh scene, attach a handler that collects what the
 * widget reports, call its methods as a user or script would, and compare both the state and the
 * reported values. Handlers are usually attached after the starting value is set, so that only the
 * change under test is counted. The last test is separate and checks the names of text alignments.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "engine/core/HeadlessPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/TextAlignment.h"

using namespace engine;

namespace {

class WidgetTest : public ::testing::Test {
protected:
    HeadlessPlayer player;
    Scene& scene = player.createScene();
};

TEST_F(WidgetTest, ButtonClicksOnlyWhenActiveAndInteractable) {
    SceneObject& panel = scene.createObject("Panel");
    Button& button = panel.createChild("Close").addComponent<Button>();
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    // Adding 1 and 10 makes the sum 11 only when each handler ran exactly once.
    button.onClick.add([&] { clicks += 10; });

    EXPECT_TRUE(button.click());
    EXPECT_EQ(clicks, 11);
    button.interactable = false;
    EXPECT_FALSE(button.click());
    button.interactable = true;
    // The button itself stays active here; an inactive parent is enough to block the click.
    panel.setActive(false);
    EXPECT_FALSE(button.click());
    panel.setActive(true);
    button.setEnabled(false);
    EXPECT_FALSE(button.click());
    // Unchanged since the first click, so none of the three refused clicks reached a handler.
    EXPECT_EQ(clicks, 11);
}

TEST_F(WidgetTest, AButtonThatCannotBeOperatedIsDrawnInItsDisabledTint) {
    SceneObject& object = scene.createObject("Locked");
    Image& image = object.addComponent<Image>();
    image.color = {1, 0.5f, 1, 1};
    Button& button = object.addComponent<Button>();
    button.interactable = false;
    EXPECT_EQ(image.drawnColor(), image.color) << "white, the default, changes nothing";
    button.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    // The image's own colour is multiplied by the disabled tint channel by channel, for example
    // 0.5 × 0.5 = 0.25 for green. Its color field is not altered, which is why it comes back when
    // the button is enabled.
    EXPECT_EQ(image.drawnColor(), (Color{0.5f, 0.25f, 0.5f, 0.5f}));
    button.interactable = true;
    EXPECT_EQ(image.drawnColor(), image.color);
    // The button's own flag is true at this point; the group alone locks it.
    object.addComponent<CanvasGroup>().interactable = false;
    EXPECT_EQ(image.drawnColor(), (Color{0.5f, 0.25f, 0.5f, 0.5f})) << "a locked panel locks the button too";
}

// A change is reported only when the stored value differs after clamping and rounding. From -10, a
// request of 5 clamps to 0 and fires; from 7, a request of 6.8 rounds back to 7 and does not.
TEST_F(WidgetTest, SliderChangeActions) {
    struct Case {
        const char* name;
        float min, max;
        bool whole;
        float start, set;
        float expected;
        bool fires;
    } cases[] = {
        {"Plain", 0, 1, false, 0, 0.25f, 0.25f, true},
        {"SameValue", 0, 1, false, 0.5f, 0.5f, 0.5f, false},
        {"ClampedHigh", -80, 0, false, -10, 5, 0, true},
        {"ClampedLow", -80, 0, false, -10, -200, -80, true},
        {"WholeRounds", 0, 20, true, 4, 6.6f, 7, true},
        {"WholeRoundsToSame", 0, 20, true, 7, 6.8f, 7, false},
    };
    for (const Case& c : cases) {
        Slider& slider = scene.createObject(c.name).addComponent<Slider>();
        slider.setMinValue(c.min);
        slider.setMaxValue(c.max);
        slider.setWholeNumbers(c.whole);
        // The range and rounding are set before this, so the start value is taken under the case's
        // own limits, and it is set without raising an event.
        slider.setValueWithoutNotify(c.start);
        std::vector<float> seen;
        slider.onValueChanged.add([&](float v) { seen.push_back(v); });
        slider.setValue(c.set);
        EXPECT_EQ(slider.value(), c.expected) << c.name;
        // The handler receives the value as stored, not the one asked for.
        EXPECT_EQ(seen, c.fires ? std::vector<float>{c.expected} : std::vector<float>{}) << c.name;
    }
}

TEST_F(WidgetTest, SliderRangeChangeMovesValueAndFill) {
    SceneObject& object = scene.createObject("Seconds");
    Slider& slider = object.addComponent<Slider>();
    RectTransform& fill = object.createChild("Fill").addComponent<RectTransform>();
    slider.fillRect = fill;
    slider.setMaxValue(20);
    slider.setValue(2);
    std::vector<float> seen;
    slider.onValueChanged.add([&](float v) { seen.push_back(v); });
    slider.setMinValue(6);  // the value moves up with the minimum, and says so
    EXPECT_EQ(slider.value(), 6);
    EXPECT_EQ(seen, std::vector<float>{6});
    slider.setValue(13);
    // The position within the range counts, not the value itself: (13 - 6) / (20 - 6) = 0.5. The
    // fill follows through its right anchor.
    EXPECT_NEAR(slider.normalizedValue(), 0.5f, 1e-6f);
    EXPECT_NEAR(fill.anchorMax.x, 0.5f, 1e-6f);
}

// Unsuitable characters are dropped one by one while the rest is kept, so "1a5x0" becomes "150"
// and a minus survives only at the front. A limit of 0 means no limit.
TEST_F(WidgetTest, InputFieldFiltersAndFiresChangeActions) {
    struct Case {
        const char* name;
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* expected;
    } cases[] = {
        {"Standard", InputField::ContentType::Standard, 0, "Hello there", "Hello there"},
        {"StandardDropsNewlines", InputField::ContentType::Standard, 0, "a\nb", "ab"},
        {"Integer", InputField::ContentType::IntegerNumber, 0, "150", "150"},
        {"IntegerDropsLetters", InputField::ContentType::IntegerNumber, 0, "1a5x0", "150"},
        {"IntegerLeadingMinusOnly", InputField::ContentType::IntegerNumber, 0, "-1-2", "-12"},
        {"Limit", InputField::ContentType::IntegerNumber, 3, "12345", "123"},
        {"LimitCountsCharacters", InputField::ContentType::Standard, 2, "\xc3\xa9\xc3\xa9\xc3\xa9",
         "\xc3\xa9\xc3\xa9"},
    };
    for (const Case& c : cases) {
        SceneObject& object = scene.createObject(c.name);
        InputField& field = object.addComponent<InputField>();
        Label& label = object.createChild("Text").addComponent<Label>();
        field.textComponent = label;
        field.contentType = c.type;
        field.characterLimit = c.limit;
        std::vector<std::string> seen;
        field.onValueChanged.add([&](const std::string& text) { seen.push_back(text); });
        field.setText(c.typed);
        EXPECT_EQ(field.text(), c.expected) << c.name;
        EXPECT_EQ(label.text, c.expected) << c.name;
        // One event for the whole text, already filtered, rather than one per character.
        EXPECT_EQ(seen, std::vector<std::string>{c.expected}) << c.name;
        // The comparison is made on the filtered text: "1a5x0" again gives the stored "150", so
        // nothing fires.
        field.setText(c.typed);  // the same text again: no change, no action
        field.setTextWithoutNotify("");
        EXPECT_EQ(seen.size(), 1u) << c.name;
    }
}

TEST_F(WidgetTest, InputFieldTypingNeedsFocus) {
    InputField& field = scene.createObject("Answer").addComponent<InputField>();
    field.contentType = InputField::ContentType::IntegerNumber;
    std::string ended;
    field.onEndEdit.add([&](const std::string& text) { ended = text; });
    // The field is not active yet, so this text is ignored.
    field.typeText("4");
    EXPECT_EQ(field.text(), "");
    field.activateInputField();
    field.typeText("4");
    field.typeText("x");
    field.typeText("2");
    // The x was filtered out, so the text is "42" here; this leaves "4", and the 7 makes it "47".
    field.backspace();
    field.typeText("7");
    EXPECT_EQ(field.text(), "47");
    // Ending the edit is what fires onEndEdit, with the final text.
    field.deactivateInputField();
    EXPECT_EQ(ended, "47");
}

TEST_F(WidgetTest, SwitchFlipsTheAnimatorBoolOnClick) {
    AnimatorController controller;
    // The switch keeps its state in this animator parameter, so the controller has to declare it
    // as a Bool.
    controller.parameters = {{Switch::kOnParameter, AnimatorParameterType::Bool}};
    controller.states = {{"Off", 1, false}};
    SceneObject& object = scene.createObject("PageSwitch");
    // Inactive until all three components are attached, so that the switch finds its button and
    // animator when it wakes.
    object.setActive(false);
    Button& button = object.addComponent<Button>();
    Animator& animator =
        object.addComponent<Animator>(std::make_shared<const AnimatorController>(controller));
    Switch& toggle = object.addComponent<Switch>();
    object.setActive(true);
    std::vector<bool> seen;
    toggle.onValueChanged.add([&](bool on) { seen.push_back(on); });

    EXPECT_FALSE(toggle.isOn());
    button.click();
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(animator.getBool("On"));
    // Already on, so this must not notify; the single entry expected in seen would become two
    // otherwise.
    toggle.setOn(true);  // no change
    button.interactable = false;
    button.click();
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST_F(WidgetTest, LabelTextShowsInDumps) {
    SceneObject& banner = scene.createObject("Banner");
    Label& label = banner.addComponent<Label>("Page Lost");
    label.alignment = TextAlignment::MiddleLeft;
    std::ostringstream out;
    player.engine().dump(out);
    // Looks for the line anywhere in the dump, since other objects and systems may write there
    // too.
    EXPECT_NE(out.str().find("Banner [Label] \"Page Lost\""), std::string::npos) << out.str();
}

TEST(TextAlignmentTest, NamesReadBack) {
    // Casting the counter relies on the values running without gaps from 0 to BottomRight. A value
    // added after BottomRight would not be covered until this bound moves.
    for (int i = 0; i <= static_cast<int>(TextAlignment::BottomRight); ++i) {
        const auto alignment = static_cast<TextAlignment>(i);
        EXPECT_EQ(textAlignmentFromName(textAlignmentName(alignment)), alignment);
    }
    EXPECT_EQ(textAlignmentName(TextAlignment::MiddleRight), "MiddleRight");
    // A short name without a vertical part reads as the middle row, so several names may give one
    // value, while writing gives the full name.
    EXPECT_EQ(textAlignmentFromName("Left"), TextAlignment::MiddleLeft);
    // An unknown name gives an empty optional rather than some default alignment.
    EXPECT_FALSE(textAlignmentFromName("Sideways").has_value());
}

}  // namespace
