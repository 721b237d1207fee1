#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

class UIButtonFunctions;

// The grown-ups' gate in front of every link that leaves the app: each time it is shown it asks
// for the sum of two fresh two-digit numbers; a right answer opens the chosen link or the support
// mail, a wrong one plays the failure sound. Either way the gate closes.
class ParentalGateScript : public engine::Component {
public:
    static constexpr int kLowestNumber = 51;
    static constexpr int kNumberBound = 99;  // exclusive
    // Digits the answer field takes: enough for any sum with leading zeros, never more than an int holds.
    static constexpr int kAnswerCharacterLimit = 9;

    // What a passed gate opens: true the link of UIButtonFunctions.URLToVisit, false the support mail.
    static bool isWeb;

    int firstNumb = 0;
    int secondNumb = 0;
    engine::Ref<engine::Label> firstNumbText;
    engine::Ref<engine::Label> secondNumbText;
    engine::Ref<engine::Label> answerText;
    engine::Ref<engine::InputField> resultField;
    int userInput = 0;
    engine::Ref<UIButtonFunctions> ButtonScript;
    bool isValidated = false;
    engine::Ref<engine::SceneObject> menu;
    engine::Ref<engine::SceneObject> leaveAppMail;
    engine::Ref<engine::SceneObject> leaveAppLink;
    engine::Ref<UIButtonFunctions> buttonFunctions;

    void onEnable() override;
    // Enter submits the answer, as the submit button does.
    void onUpdate() override;

    // The answer field's change handler and the submit button.
    void UpdateVal();
    void DoMath();
    void GoToLink();

    // The answer a text stands for: 0 for an empty text, one with a minus sign, or one that is no
    // whole number an int can hold.
    static int ReadAnswer(const std::string& text);

private:
    void DrawSum();
    int DrawNumber();
    // An empty field or a minus sign becomes "0"; returns the answer the field then shows.
    int CleanAnswer();
};
