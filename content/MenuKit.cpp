/*
 * Builds menu windows, buttons and texts as scene objects and wires their clicks to the shared
 * menu actions. A window starts hidden, as a dimmed root with a tinted panel, and callers then
 * hang their own texts and buttons on that panel. Both button makers add the click sound first and
 * the real action after it. The menu actions and the window a click closes are captured by
 * address, so they have to outlive the buttons.
 */
#include "content/MenuKit.h"

#include "content/UiBuilding.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/UIButtonFunctions.h"

namespace content {

const engine::Color MenuKit::kDarkText = engine::Color::fromBytes(45, 52, 54);

// Gives the object a white image with the grey sprite and leaves the colouring to a
// MenuColorChangeScript, which gets the sprite's texture and the colour. `grey` is dereferenced at
// once, so it must not be null.
engine::Image& MenuKit::tinted(engine::SceneObject& object, const MenuPictures::SpriteRef& grey,
                               MenuColor color) const {
    engine::Image& image = addImage(object, engine::Color::white());
    image.sprite = grey;
    auto& recolour = object.addComponent<MenuColorChangeScript>();
    recolour.spriteTexture = grey->texture;
    recolour.color = color;
    return image;
}

MenuWindow MenuKit::window(const std::string& name, engine::Vec2 panelSize, MenuColor color,
                           const std::string& titleKey, bool withClose) const {
    engine::SceneObject& root = screenLayer(canvas, name);
    addImage(root, engine::Color(0, 0, 0, 0.55f));
    // Raised a little, clear of the point-the-camera banner at the bottom.
    engine::SceneObject& panel = uiChild(root, "Panel", {0.5f, 0.5f}, {0, kPanelRaise}, panelSize).object();
    // A 980 by 700 panel takes the wide picture and a 980 by 1200 one the tall picture; a square
    // panel counts as tall.
    tinted(panel, panelSize.x > panelSize.y ? pictures.widePanel : pictures.tallPanel, color);
    if (!titleKey.empty())
        text(panel, "Title", {0.5f, 1}, {0, -95}, {panelSize.x - 200, 150}, titleKey, engine::Color::white());
    if (withClose) closeButton(panel, root);
    root.setActive(false);
    return {root, panel};
}

void MenuKit::clicks(engine::Button& button) const {
    UIButtonFunctions* menuButtons = &buttons;
    button.onClick.add([menuButtons] { menuButtons->PlaySound(kClickSound); });
}

engine::Button& MenuKit::button(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                                engine::Vec2 position, engine::Vec2 size, const std::string& key,
                                MenuColor color, std::function<void()> action, float textScale) const {
    engine::SceneObject& object = uiChild(parent, name, anchor, position, size).object();
    tinted(object, pictures.button, color);
    auto& button = object.addComponent<engine::Button>();
    clicks(button);
    // An empty action leaves just the click sound, for callers that add their own listener to the
    // returned button.
    if (action) button.onClick.add(std::move(action));
    if (!key.empty()) {
        // The box grows by as much as the scale shrinks it: a 400 by 110 button at scale 0.5 gets
        // a 740 by 200 box, shown as 370 by 100, so the caption keeps its margin inside the
        // button.
        engine::Label& caption =
            text(object, "Text", {0.5f, 0.5f}, {0, 0}, {(size.x - 30) / textScale, (size.y - 10) / textScale},
                 key, engine::Color::white());
        caption.transform().setLocalScale({textScale, textScale, 1});
    }
    return button;
}

engine::Button& MenuKit::closeButton(engine::SceneObject& panel, engine::SceneObject& closes) const {
    engine::SceneObject& object = uiChild(panel, "CloseButton", {1, 1}, {-75, -75}, {110, 110}).object();
    tinted(object, pictures.roundButton, MenuColor::Red);
    engine::Image& cross =
        addImage(uiChild(object, "Cross", {0.5f, 0.5f}, {0, 0}, {80, 80}).object(), engine::Color::white());
    cross.sprite = pictures.closeCross;
    // The cross lets taps through to the round button under it.
    cross.raycastTarget = false;
    auto& button = object.addComponent<engine::Button>();
    clicks(button);
    UIButtonFunctions* menuButtons = &buttons;
    button.onClick.add([menuButtons, &closes] { menuButtons->CloseMenu(closes); });
    return button;
}

engine::Label& MenuKit::text(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size, const std::string& key,
                             engine::Color color) const {
    return translatedChild(parent, name, anchor, position, size, key, color);
}

}  // namespace content
