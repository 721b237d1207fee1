#pragma once

class UIResetEyeSpy;

namespace engine {
class SceneObject;
}

namespace content {

struct MenuKit;
struct ParentMenus;

// The windows the main menu opens besides settings and achievements.
struct InfoMenus {
    engine::SceneObject* rizUru = nullptr;
    engine::SceneObject* help = nullptr;
    engine::SceneObject* credits = nullptr;
    engine::SceneObject* purchase = nullptr;
};

// The Riz Uru tier choice (which re-shows the page's hunt), help, credits, and purchase with the
// trilogy's other two books.
InfoMenus buildInfoMenus(const MenuKit& kit, const ParentMenus& parent, UIResetEyeSpy* hunt);

// The screens a cover of another book of the trilogy brings up: "Oops... Wrong App!" and where to
// get that book's app. `wondrousDays` and `glassRiddle` receive them.
void buildWrongBookScreens(const MenuKit& kit, const ParentMenus& parent, engine::SceneObject*& wondrousDays,
                           engine::SceneObject*& glassRiddle);

}  // namespace content
