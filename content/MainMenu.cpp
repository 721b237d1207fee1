/*
 * Builds the corner button with the menu it toggles, and later fills that menu with entries. These
 * are two steps because the windows the entries open are built in between, and some of them need
 * the button and the menu themselves. Tapping an entry closes the menu first and then opens its
 * window.
 */
#include "content/MainMenu.h"

#include "content/MenuKit.h"
#include "content/UiBuilding.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/ClickOffMenuClose.h"
#include "menus/UIButtonFunctions.h"

namespace content {

MainMenu buildMenuButton(const MenuKit& kit) {
    MainMenu out;
    engine::SceneObject& button =
        uiChild(kit.canvas, "MenuButton", {1, 1}, {-110, -110}, {170, 170}).object();
    kit.tinted(button, kit.pictures.roundButton, MenuColor::Purple);
    engine::Image& icon =
        addImage(uiChild(button, "Icon", {0.5f, 0.5f}, {0, 0}, {120, 120}).object(), engine::Color::white());
    icon.sprite = kit.pictures.hamburger;
    // The icon lies over the button, so it lets taps through to the image below.
    icon.raycastTarget = false;
    auto& click = button.addComponent<engine::Button>();
    kit.clicks(click);

    engine::SceneObject& menu = uiChild(kit.canvas, "MainMenu", {1, 1}, {-400, -910}, {720, 1260}).object();
    kit.tinted(menu, kit.pictures.tallPanel, MenuColor::Purple);
    UIButtonFunctions* buttons = &kit.buttons;
    click.onClick.add([buttons, &menu] { buttons->ToggleOpenCloseMenu(menu); });
    auto& closer = menu.addComponent<ClickOffMenuClose>();
    closer.buttonFunctions = buttons;
    // The button counts as part of the menu here. If a tap on it closed the menu as a tap beside
    // it does, the button's own toggle could open it again at once.
    closer.areasToDetect = {menu.getComponent<engine::RectTransform>(),
                            button.getComponent<engine::RectTransform>()};
    // The menu starts closed, so the first toggle opens it.
    menu.setActive(false);
    out.menuButton = &button;
    out.menu = &menu;
    return out;
}

void buildMainMenuEntries(const MenuKit& kit, const MainMenu& menu, const MainMenuEntries& entries) {
    const struct {
        const char* name;
        const char* key;
        MenuColor color;
        engine::SceneObject* opens;
        float textScale;  // the window titles' keys are sized for titles
    } rows[] = {{"RizUruButton", "EyeSpyTitle", MenuColor::Yellow, entries.rizUru, 0.6f},
                {"AchievementsButton", "Achievements", MenuColor::Orange, entries.achievements, 0.6f},
                {"SettingsButton", "Settings", MenuColor::PaleBlue, entries.settings, 0.6f},
                {"HelpButton", "Help", MenuColor::Green, entries.help, 0.6f},
                {"CreditsButton", "CreditsButton", MenuColor::Lavender, entries.credits, 1},
                {"PurchaseButton", "Purchase", MenuColor::Berry, entries.purchase, 0.6f}};
    UIButtonFunctions* buttons = &kit.buttons;
    engine::SceneObject* mainMenu = menu.menu;
    // Entries are 175 high and 205 apart. The sixth is centred at -1140 and ends at about -1228 of
    // the menu's 1260, so a seventh needs a taller menu or closer rows.
    float y = -115;
    for (const auto& row : rows) {
        engine::SceneObject* opens = row.opens;
        kit.button(*mainMenu, row.name, {0.5f, 1}, {0, y}, {640, 175}, row.key, row.color,
                   [buttons, mainMenu, opens] {
                       buttons->CloseMenu(*mainMenu);
                       // An entry without a window just closes the menu.
                       if (opens) buttons->OpenMenu(*opens);
                   },
                   row.textScale);
        y -= 205;
    }
}

}  // namespace content
