#pragma once

#include <functional>

class UIButtonFunctions;

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace content {

struct MenuKit;

// The windows in front of everything that leaves the app or touches saved data.
struct ParentMenus {
    UIButtonFunctions* buttons = nullptr;
    engine::SceneObject* gate = nullptr;
    engine::SceneObject* leaveAppLink = nullptr;  // "Leave the app and open web browser?"
    engine::SceneObject* leaveAppMail = nullptr;
    engine::SceneObject* deleteData = nullptr;  // "Are you sure ...?"

    // The button asks whether to leave the app for the link `chooseLink` sets, then the gate.
    void opensLink(engine::Button& button, std::function<void(UIButtonFunctions&)> chooseLink) const;
    // The same for the support mail.
    void opensMail(engine::Button& button) const;
};

// The parental gate, the two leave-app questions, the message window and the delete-data
// question, bound to the menu actions.
ParentMenus buildParentMenus(const MenuKit& kit);

// The first start's question whether the family owns the book; "No" shows where to get it.
void buildBookQuestion(const MenuKit& kit, engine::SceneObject& purchaseMenu);

}  // namespace content
