/*
 * Asks for the sum of two random numbers and acts on the answer. Enabling draws a new sum, empties
 * the field and clears isValidated; DoMath then reads the field, compares and hands over to
 * GoToLink, which opens the link or mail, or plays the failure sound, and hides the menu. isWeb is
 * static, so whatever set it last decides for every gate.
 */
#include "menus/ParentalGateScript.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Platform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "menus/UIButtonFunctions.h"

bool ParentalGateScript::isWeb = false;

namespace {

const engine::StaticReset resetGateStatics([] { ParentalGateScript::isWeb = false; });

void hide(engine::SceneObject* object) {
    if (object) object->setActive(false);
}

}  // namespace

void ParentalGateScript::onEnable() {
    DrawSum();
    if (firstNumbText) firstNumbText->text = std::to_string(firstNumb);
    if (secondNumbText) secondNumbText->text = std::to_string(secondNumb);
    if (resultField) {
        resultField->contentType = engine::InputField::ContentType::IntegerNumber;
        resultField->characterLimit = kAnswerCharacterLimit;
        resultField->setTextWithoutNotify("");
    }
    isValidated = false;
}

void ParentalGateScript::onUpdate() {
    if (engine().system<engine::Input>().getKeyDown(engine::KeyCode::Return)) DoMath();
}

int ParentalGateScript::DrawNumber() {
    // The upper bound is exclusive: numbers run from 51 to 98, so a sum lies between 102 and 196
    // and 0 can never be right.
    return random().range(kLowestNumber, kNumberBound);
}

void ParentalGateScript::DrawSum() {
    firstNumb = DrawNumber();
    secondNumb = DrawNumber();
    // Round numbers make the sum too easy for a child; one redraw is enough to make that rare.
    if (firstNumb % 10 == 0) firstNumb = DrawNumber();
    if (secondNumb % 10 == 0) secondNumb = DrawNumber();
}

int ParentalGateScript::ReadAnswer(const std::string& text) {
    if (text.empty() || text.find('-') != std::string::npos) return 0;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a" stops early and counts as 0, as does a number too
    // large for an int.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

int ParentalGateScript::CleanAnswer() {
    if (!resultField) return 0;
    const std::string& text = resultField->text();
    // Set without notifying, so that the correction does not call the change handler again.
    if (text.empty() || text.find('-') != std::string::npos) resultField->setTextWithoutNotify("0");
    return ReadAnswer(resultField->text());
}

void ParentalGateScript::UpdateVal() {
    userInput = CleanAnswer();
}

void ParentalGateScript::DoMath() {
    userInput = CleanAnswer();
    // Only a right answer sets the flag; onEnable clears it before the next question.
    if (firstNumb + secondNumb == userInput) isValidated = true;
    GoToLink();
}

void ParentalGateScript::GoToLink() {
    if (isValidated) {
        if (ButtonScript) {
            if (isWeb)
                engine().system<engine::Platform>().openURL(ButtonScript->URLToVisit);
            else
                ButtonScript->OpenSupportEmail();
        }
        hide(menu.get());
        hide(leaveAppLink.get());
        hide(leaveAppMail.get());
        return;
    }
    if (buttonFunctions) buttonFunctions->PlaySound(UIButtonFunctions::kGateFailedSound);
    hide(menu.get());
}
