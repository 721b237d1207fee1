#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/assets/MenuPictures.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "menus/MenuColorChangeScript.h"

class UIButtonFunctions;

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace content {

using MenuColor = MenuColorChangeScript::ColorToBlend;

// A menu window: a dimmed full screen that keeps taps off the page behind, and its panel.
struct MenuWindow {
    engine::SceneObject& root;
    engine::SceneObject& panel;
};

// The building blocks the app's menus share: windows and buttons drawn from the grey menu
// pictures and tinted in a menu colour, translated texts, and buttons that click.
struct MenuKit {
    static constexpr int kClickSound = 0;
    // Windows sit this far above the screen's middle; their panels are at most kTallestPanel high.
    static constexpr float kPanelRaise = 140;
    static constexpr float kTallestPanel = 1480;
    static const engine::Color kDarkText;

    engine::SceneObject& canvas;
    UIButtonFunctions& buttons;
    const MenuPictures& pictures;

    // The grey picture shown in the colour (recoloured each time it is shown).
    engine::Image& tinted(engine::SceneObject& object, const MenuPictures::SpriteRef& grey,
                          MenuColor color) const;
    // A hidden window of the canvas; with `titleKey` a title on top, and a close button at the
    // top right of the panel.
    MenuWindow window(const std::string& name, engine::Vec2 panelSize, MenuColor color,
                      const std::string& titleKey, bool closeButton = true) const;
    // A tinted button with a translated caption; a click plays the menu click, then `action`.
    // `textScale` shrinks a caption whose key is sized for a title.
    engine::Button& button(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, const std::string& key, MenuColor color,
                           std::function<void()> action, float textScale = 1) const;
    engine::Button& closeButton(engine::SceneObject& panel, engine::SceneObject& closes) const;
    // A translated label in the panel.
    engine::Label& text(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                        engine::Vec2 position, engine::Vec2 size, const std::string& key,
                        engine::Color color = kDarkText) const;
    // Makes a button's click play the menu click before its other actions.
    void clicks(engine::Button& button) const;
};

}  // namespace content
