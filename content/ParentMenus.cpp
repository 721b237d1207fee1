/*
 * Builds the windows that stand between a button and leaving the app or deleting data, and
 * connects them in a chain. A button wired by opensLink or opensMail records which kind of exit is
 * wanted and opens a question, and Yes then opens the parental gate. Questions and gate refer to
 * each other, so the questions are built first and find the gate through a slot filled afterwards.
 * Clicks keep plain pointers to the windows, which must live as long as the buttons.
 */
#include "content/ParentMenus.h"

#include "content/MenuKit.h"
#include "content/UiBuilding.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/TranslatorScript.h"
#include "menus/ParentalGateScript.h"
#include "menus/UIAdjustWindowForKeyboard.h"
#include "menus/UIButtonFunctions.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;

const Color kFieldColor = Color::fromBytes(255, 255, 255, 245);

// A question with Yes and No; No only closes it.
MenuWindow question(const MenuKit& kit, const std::string& name, const std::string& key, MenuColor color,
                    std::function<void()> yes) {
    MenuWindow window = kit.window(name, {980, 700}, color, "", false);
    kit.text(window.panel, "Question", {0.5f, 0.62f}, {0, 0}, {900, 400}, key, Color::white());
    SceneObject* root = &window.root;
    UIButtonFunctions* buttons = &kit.buttons;
    // Yes does just what the caller passes in; a caller that wants the window closed has to do so
    // itself, as the book question does.
    kit.button(window.panel, "YesButton", {0.5f, 0}, {-220, 130}, {360, 130}, "YesButton", MenuColor::Green,
               std::move(yes));
    kit.button(window.panel, "NoButton", {0.5f, 0}, {220, 130}, {360, 130}, "NoButton", MenuColor::Red,
               [buttons, root] { buttons->CloseMenu(*root); });
    return window;
}

engine::Label& number(SceneObject& parent, const std::string& name, float x) {
    SceneObject& object = uiChild(parent, name, {0.5f, 0.5f}, {x, 40}, {200, 150}).object();
    return addLabel(object, "", 110, Color::white());
}

// `out` must already hold both leave-app questions, because their pointers are copied into the
// gate script here.
SceneObject& buildGate(const MenuKit& kit, ParentMenus& out) {
    MenuWindow window = kit.window("ParentalGate", {980, 820}, MenuColor::PaleBlue, "AskYourParent");
    // The phone's keyboard comes up for the answer: the window stays in sight above it.
    window.panel.addComponent<UIAdjustWindowForKeyboard>();
    auto& gate = window.root.addComponent<ParentalGateScript>();
    gate.menu = &window.root;
    gate.ButtonScript = &kit.buttons;
    gate.buttonFunctions = &kit.buttons;
    gate.leaveAppLink = out.leaveAppLink;
    gate.leaveAppMail = out.leaveAppMail;

    // The parts are placed by their centres: the first number covers -460 to -260, the plus -260
    // to -180, the second number -180 to 20, the equals sign 20 to 100 and the answer 140 to 440.
    SceneObject& sum = uiChild(window.panel, "Sum", {0.5f, 0.5f}, {0, 40}, {940, 200}).object();
    gate.firstNumbText = &number(sum, "First", -360);
    addLabel(uiChild(sum, "Plus", {0.5f, 0.5f}, {-220, 40}, {80, 150}).object(), "+", 110);
    gate.secondNumbText = &number(sum, "Second", -80);
    addLabel(uiChild(sum, "Equals", {0.5f, 0.5f}, {60, 40}, {80, 150}).object(), "=", 110);
    SceneObject& fieldObject = uiChild(sum, "Answer", {0.5f, 0.5f}, {290, 40}, {300, 150}).object();
    addImage(fieldObject, kFieldColor);
    auto& field = fieldObject.addComponent<engine::InputField>();
    field.textComponent = &addLabel(uiChild(fieldObject, "Text", {0.5f, 0.5f}, {0, 0}, {280, 140}).object(),
                                    "", 100, MenuKit::kDarkText);
    field.characterLimit = ParentalGateScript::kAnswerCharacterLimit;
    field.contentType = engine::InputField::ContentType::IntegerNumber;
    field.onValueChanged.add([&gate](const std::string&) { gate.UpdateVal(); });
    gate.resultField = &field;

    engine::Button& submit = kit.button(window.panel, "SubmitButton", {0.5f, 0}, {0, 130}, {420, 140},
                                        "SubmitButton", MenuColor::Green, nullptr);
    submit.onClick.add([&gate] { gate.DoMath(); });
    return window.root;
}

}  // namespace

// The kind of exit (true for a link, false for mail) and the link are set on each click before the
// question opens, because both routes lead to the same gate. The window pointer is copied now, so
// call this after buildParentMenus has filled it.
void ParentMenus::opensLink(engine::Button& button,
                            std::function<void(UIButtonFunctions&)> chooseLink) const {
    UIButtonFunctions* menuButtons = buttons;
    SceneObject* question = leaveAppLink;
    button.onClick.add([menuButtons, question, chooseLink = std::move(chooseLink)] {
        UIButtonFunctions::SetParentalGateNavigationType(true);
        chooseLink(*menuButtons);
        menuButtons->OpenMenu(*question);
    });
}

// Same order as opensLink, but no link is chosen. The flag has to be set back to false in case a
// link was asked for earlier.
void ParentMenus::opensMail(engine::Button& button) const {
    UIButtonFunctions* menuButtons = buttons;
    SceneObject* question = leaveAppMail;
    button.onClick.add([menuButtons, question] {
        UIButtonFunctions::SetParentalGateNavigationType(false);
        menuButtons->OpenMenu(*question);
    });
}

ParentMenus buildParentMenus(const MenuKit& kit) {
    ParentMenus out;
    UIButtonFunctions* buttons = &kit.buttons;
    out.buttons = buttons;
    // The gate is built after the questions that open it, so they reach it through its slot.
    auto gateSlot = std::make_shared<SceneObject*>(nullptr);
    // Does nothing while the slot is empty. The slot is shared, so both questions see the gate
    // once it is filled in, and it lives on after this function returns.
    auto toGate = [buttons, gateSlot] {
        if (*gateSlot) buttons->OpenMenu(**gateSlot);
    };
    out.leaveAppLink = &question(kit, "LeaveAppLink", "LeaveAppBrowser", MenuColor::Blue, toGate).root;
    out.leaveAppMail = &question(kit, "LeaveAppMail", "LeaveAppMail", MenuColor::Blue, toGate).root;
    out.gate = &buildGate(kit, out);
    *gateSlot = out.gate;

    MenuWindow message = kit.window("MessageWindow", {980, 620}, MenuColor::Purple, "");
    engine::Label& messageText =
        kit.text(message.panel, "Message", {0.5f, 0.5f}, {0, -20}, {880, 440}, "Empty", Color::white());
    kit.buttons.messageWindow = &message.root;
    kit.buttons.messageWindowTranslator = messageText.getComponent<TranslatorScript>();

    // Yes is passed empty because its action needs the window's root, which exists only once
    // question returns; the listener is added below.
    MenuWindow deleteData = question(kit, "DeleteDataMenu", "DeleteDataMessage", MenuColor::Orange, nullptr);
    SceneObject* deleteSlot = &deleteData.root;
    deleteData.panel.find("YesButton")->getComponent<engine::Button>()->onClick.add([buttons, deleteSlot] {
        buttons->DeleteAllData();
        buttons->CloseMenu(*deleteSlot);
        buttons->OpenMessageWindow("DataDeleted");
    });
    out.deleteData = &deleteData.root;
    return out;
}

void buildBookQuestion(const MenuKit& kit, SceneObject& purchaseMenu) {
    UIButtonFunctions* buttons = &kit.buttons;
    // Yes needs the root before it exists, so it reads it from a slot that is filled as soon as
    // the window is made.
    auto root = std::make_shared<SceneObject*>(nullptr);
    MenuWindow window = question(kit, "DoYouHaveACopyMenu", "HaveBook", MenuColor::Berry, [buttons, root] {
        buttons->ClearHasBookFlag();
        buttons->CloseMenu(**root);
    });
    *root = &window.root;
    // This listener comes after the one that closes the question, so No closes first and then
    // opens the purchase window. `purchaseMenu` is kept by reference and must outlive the button.
    window.panel.find("NoButton")->getComponent<engine::Button>()->onClick.add([buttons, &purchaseMenu] {
        buttons->OpenMenu(purchaseMenu);
    });
    kit.buttons.doYouHaveACopyMenu = &window.root;
}

}  // namespace content
