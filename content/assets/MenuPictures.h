#pragma once

#include <array>
#include <memory>

namespace engine {
class Sprite;
}

namespace content {

// The menus' pictures, drawn in code. The frames and buttons are grey, shaded around mid-grey, so
// that each menu tints them in its own colour (MenuColorChangeScript) and keeps the shading.
struct MenuPictures {
    using SpriteRef = std::shared_ptr<engine::Sprite>;

    SpriteRef tallPanel;  // windows, 5:7
    SpriteRef widePanel;  // messages and banners, 7:4
    SpriteRef button;     // 3:1
    SpriteRef roundButton;
    SpriteRef hamburger;   // three white bars
    SpriteRef closeCross;  // a white X
    SpriteRef switchTrack, switchKnob;
    SpriteRef sliderBar;
    // One per language, in the order English, Spanish, Portuguese, Dutch, Arabic, French, Chinese.
    std::array<SpriteRef, 7> languageFlags;

    static MenuPictures draw();
};

}  // namespace content
