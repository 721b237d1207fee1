/*
 * Tests the sum that stands between the menus and any link that leaves the app. Activating the
 * gate's menu object draws two numbers and clears the last answer, type() passes text through the
 * field to UpdateVal(), and DoMath() compares the result with the sum. A right answer opens the
 * mail or the chosen link and closes the gate and both leave-app windows; a wrong one plays the
 * failure sound and closes only the gate. Hiding the menu object and showing it again is what
 * starts a new round.
 */
#include "menus/ParentalGateScript.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/InputField.h"
#include "tests/menus/MenusFixture.h"

namespace {

// The gate as the menu canvas builds it: its own menu object, the answer field, the two labels
// and the leave-app windows that were open in front of it.
class ParentalGateTest : public MenusFixture {
protected:
    ParentalGateTest() {
        auto& source = menus.addComponent<engine::AudioSource>();
        source.playOnAwake = false;
        // The order matters: index 2 is the failure sound that failureSoundPlayed() looks for.
        for (const char* name : {"Click", "Back", "Failed"})
            buttons.uISounds.push_back(engine::AudioClip::silent(name, 1));
        menus.setActive(true);
        // The gate is wired up while its menu is still hidden, so its references are in place when
        // open() first activates it.
        gate.menu = &gateMenu;
        gate.firstNumbText = &gateMenu.createChild("First").addComponent<engine::Label>("");
        gate.secondNumbText = &gateMenu.createChild("Second").addComponent<engine::Label>("");
        field = &gateMenu.createChild("Answer").addComponent<engine::InputField>();
        gate.resultField = field;
        gate.ButtonScript = &buttons;
        gate.buttonFunctions = &buttons;
        gate.leaveAppLink = &leaveAppLink;
        gate.leaveAppMail = &leaveAppMail;
    }

    void open() {
        leaveAppLink.setActive(true);
        leaveAppMail.setActive(true);
        gateMenu.setActive(true);
    }
    // UpdateVal() may rewrite the field as well as userInput: typing "-150" leaves "0" in the
    // field and 0 as the answer.
    void type(const std::string& text) {
        field->setText(text);
        gate.UpdateVal();
    }
    std::string rightAnswer() const { return std::to_string(gate.firstNumb + gate.secondNumb); }
    bool failureSoundPlayed() const {
        return buttons.uIAudioPlayer->clip == buttons.uISounds[2] && buttons.uIAudioPlayer->isPlaying();
    }

    // Members are built in the order they are declared, so the menu object has to come before the
    // gate that is added to it.
    engine::SceneObject& gateMenu = hiddenObject("Gate");
    ParentalGateScript& gate = gateMenu.addComponent<ParentalGateScript>();
    engine::InputField* field = nullptr;
    engine::SceneObject& leaveAppLink = hiddenObject("LeaveAppLink");
    engine::SceneObject& leaveAppMail = hiddenObject("LeaveAppMail");
};

TEST_F(ParentalGateTest, EachShowingDrawsTwoNumbersFrom51To98AndRarelyARoundOne) {
    int roundNumbers = 0;
    const int showings = 2000;
    for (int i = 0; i < showings; ++i) {
        open();
        for (const int number : {gate.firstNumb, gate.secondNumb}) {
            ASSERT_GE(number, 51);
            ASSERT_LE(number, 98);
            if (number % 10 == 0) ++roundNumbers;
        }
        EXPECT_EQ(gate.firstNumbText->text, std::to_string(gate.firstNumb));
        EXPECT_EQ(gate.secondNumbText->text, std::to_string(gate.secondNumb));
        // Without hiding it here, the next open() would not be a new showing and no new numbers
        // would be drawn.
        gateMenu.setActive(false);
    }
    // Without the redraw one number in twelve would be round; with it one in 144.
    EXPECT_GT(roundNumbers, 0);
    // 4 of the 48 possible numbers are round. In 4000 draws that would give about 333 without the
    // redraw and about 28 with it, and the limit of 66 lies well between.
    EXPECT_LT(roundNumbers, 2 * showings / 60);
}

TEST_F(ParentalGateTest, AFreshShowingStartsWithAnEmptyIntegerFieldAndNoAnswer) {
    open();
    type("123");
    // Leaves both the text and the flag dirty, so that the next showing has something to clear.
    gate.isValidated = true;
    gateMenu.setActive(false);
    open();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->contentType, engine::InputField::ContentType::IntegerNumber);
    EXPECT_FALSE(gate.isValidated);
}

TEST_F(ParentalGateTest, AnswersAreReadAsWholeNumbersAndAnythingElseCountsAsZero) {
    open();
    const struct {
        const char* typed;
        const char* shown;
        int read;
    } cases[] = {
        {"", "0", 0},
        {"-", "0", 0},
        {"-150", "0", 0},
        {"0150", "0150", 150},
        // Cut at the field's limit, so it never overflows.
        {"99999999999999999999", "999999999", 999999999},
    };
    for (const auto& c : cases) {
        type(c.typed);
        EXPECT_EQ(field->text(), c.shown) << c.typed;
        EXPECT_EQ(gate.userInput, c.read) << c.typed;
    }
    // Called directly, the text skips the field's nine-digit limit: eleven digits do not fit a
    // 32-bit int and are read as 0.
    EXPECT_EQ(ParentalGateScript::ReadAnswer("99999999999"), 0);
    EXPECT_EQ(ParentalGateScript::ReadAnswer("12a"), 0);
}

TEST_F(ParentalGateTest, AWrongOrEmptyAnswerPlaysTheFailureSoundAndClosesOnlyTheGate) {
    // The first pass types nothing. The answer is then 0, which can never be right, as the
    // smallest sum is 51 + 51 = 102.
    for (const bool typeWrong : {false, true}) {
        open();
        if (typeWrong) type(std::to_string(gate.firstNumb + gate.secondNumb + 1));
        gate.DoMath();
        EXPECT_TRUE(failureSoundPlayed());
        EXPECT_FALSE(gateMenu.activeSelf());
        EXPECT_TRUE(leaveAppLink.activeSelf());
        EXPECT_TRUE(leaveAppMail.activeSelf());
    }
    EXPECT_TRUE(platform().openedLinks.empty());
}

TEST_F(ParentalGateTest, ARightAnswerOpensWhatWasChosenAndClosesTheGateAndTheLeaveAppWindows) {
    const struct {
        bool isWeb;
        std::function<void(UIButtonFunctions&)> choose;
        std::string opened;
    } cases[] = {
        {false, nullptr, "mailto:" + std::string(AppLinks::kSupportAddress) + "?subject="},
        {true, [](UIButtonFunctions& b) { b.SetB3AppStoreURL(); },
         "market://details?id=com.HaleStudio.ZudadodUruv"},
        {true, [](UIButtonFunctions& b) { b.SetB1AppStoreURL(); }, "market://details?id=com.HaleStudio.Test"},
    };
    for (const auto& c : cases) {
        // Emptied for each case so that the count of one below belongs to this case alone.
        platform().openedLinks.clear();
        // False leads to the support mail, which needs no chosen page; true leads to the link
        // chosen just after.
        buttons.SetParentalGateNavigationType(c.isWeb);
        if (c.choose) c.choose(buttons);
        open();
        // The leading zero shows that the answer is compared as a number and not as text.
        type("0" + rightAnswer());
        gate.DoMath();
        ASSERT_EQ(platform().openedLinks.size(), 1u);
        EXPECT_EQ(platform().openedLinks[0].rfind(c.opened, 0), 0u) << platform().openedLinks[0];
        EXPECT_FALSE(gateMenu.activeSelf());
        EXPECT_FALSE(leaveAppLink.activeSelf());
        EXPECT_FALSE(leaveAppMail.activeSelf());
        EXPECT_FALSE(failureSoundPlayed());
    }
}

// The keyboard's Enter submits what was typed, as the submit button does; with the gate closed it
// submits nothing.
TEST_F(ParentalGateTest, EnterSubmitsTheAnswerWhileTheGateIsShown) {
    engine::Input& input = player.engine().system<engine::Input>();
    input.tapKey(engine::KeyCode::Return);
    // Steps past the key press while the gate is closed, so it cannot be left over for the gate
    // opened later.
    player.step(2);
    EXPECT_TRUE(platform().openedLinks.empty());
    EXPECT_FALSE(failureSoundPlayed());

    buttons.SetParentalGateNavigationType(false);
    open();
    type(rightAnswer());
    // A frame without Enter leaves the gate open, so a right answer alone does not submit itself.
    player.step();
    EXPECT_TRUE(gateMenu.activeSelf());
    input.tapKey(engine::KeyCode::Return);
    player.step();
    ASSERT_EQ(platform().openedLinks.size(), 1u);
    EXPECT_EQ(platform().openedLinks[0].rfind("mailto:", 0), 0u) << platform().openedLinks[0];
    EXPECT_FALSE(gateMenu.activeSelf());
}

}  // namespace
