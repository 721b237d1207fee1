#pragma once

namespace engine {
class SceneObject;
}

namespace content {

struct MenuKit;

// What the main menu's entries open.
struct MainMenuEntries {
    engine::SceneObject* rizUru = nullptr;
    engine::SceneObject* achievements = nullptr;
    engine::SceneObject* settings = nullptr;
    engine::SceneObject* help = nullptr;
    engine::SceneObject* credits = nullptr;
    engine::SceneObject* purchase = nullptr;
};

struct MainMenu {
    engine::SceneObject* menuButton = nullptr;  // the "hamburger" at the top right
    engine::SceneObject* menu = nullptr;
};

// The menu button and the menu it drops down: one entry per window, and a tap beside the menu
// closes it.
MainMenu buildMenuButton(const MenuKit& kit);
void buildMainMenuEntries(const MenuKit& kit, const MainMenu& menu, const MainMenuEntries& entries);

}  // namespace content
