#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class Sprite;
class Texture;
}  // namespace engine

class MenuColorsObject;

// Tints a grey menu picture in one of the named menu colours, keeping its shading: each visible
// pixel is overlay-blended with the colour into a texture of the component's own, made anew each
// time it is enabled and let go when it is disabled.
class MenuColorChangeScript : public engine::Component {
public:
    enum class ColorToBlend {
        Red = 0,
        Orange,
        Yellow,
        Green,
        DarkGreen,
        Blue,
        PaleBlue,
        Lavender,
        Purple,
        Berry
    };
    static constexpr std::size_t kColorCount = 10;

    engine::Ref<engine::Image> uIImageComponent;
    std::shared_ptr<engine::Texture> spriteTexture;
    ColorToBlend color = ColorToBlend::Red;
    std::shared_ptr<MenuColorsObject> colorsObject;
    std::array<engine::Color, kColorCount> colorList{};
    engine::Color newColor;
    std::shared_ptr<engine::Sprite> newSprite;
    std::shared_ptr<engine::Texture> newTexture;
    std::vector<engine::Color> textureCopy;

    void onWake() override;
    void onEnable() override;
    void onDisable() override;

    void ChangeColor();
    engine::Color ChangePixel(engine::Color pixel) const;
    // Overlay blend of one channel: dark values multiply, light ones screen, mid-grey gives the colour.
    static float Overlay(float pixelValue, float colorValue);
};
