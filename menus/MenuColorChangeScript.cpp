/*
 * Recolours a picture pixel by pixel and shows the result on the object's own image. Enabling
 * loads the palette resource, picks one entry by the enum's value and has ChangeColor blend a new
 * texture and sprite; disabling drops both. Since each pass starts from the untouched
 * spriteTexture, tints do not pile up over repeated enabling.
 */
#include "menus/MenuColorChangeScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "menus/MenuColorsObject.h"

void MenuColorChangeScript::onWake() {
    uIImageComponent.reset(getComponent<engine::Image>());
}

void MenuColorChangeScript::onEnable() {
    colorsObject =
        engine().system<engine::Resources>().load<MenuColorsObject>(MenuColorsObject::kResourceName);
    if (!colorsObject) {
        log().warning(std::string("No ") + MenuColorsObject::kResourceName + " resource: " + object().name() +
                      " keeps its own colours");
        return;
    }
    const MenuColorsObject& colors = *colorsObject;
    // The order must match ColorToBlend, whose value is the index used below: PaleBlue is 6 and
    // picks the seventh entry.
    colorList = {colors.red,  colors.orange,   colors.yellow,   colors.green,  colors.darkGreen,
                 colors.blue, colors.paleBlue, colors.lavender, colors.purple, colors.berry};
    newColor = colorList[static_cast<std::size_t>(color)];
    ChangeColor();
}

void MenuColorChangeScript::onDisable() {
    // Takes the sprite off only if it is still this component's, so a picture set by other code
    // meanwhile stays.
    if (uIImageComponent && uIImageComponent->sprite == newSprite) uIImageComponent->sprite.reset();
    newSprite.reset();
    newTexture.reset();
}

void MenuColorChangeScript::ChangeColor() {
    if (!spriteTexture || !spriteTexture->readable) {
        log().warning(object().name() + " has no readable picture to recolour");
        return;
    }
    textureCopy = spriteTexture->getPixels();
    for (engine::Color& pixel : textureCopy)
        if (pixel.a > 0) pixel = ChangePixel(pixel);
    newTexture = engine::Texture::create(spriteTexture->width(), spriteTexture->height());
    newTexture->setPixels(textureCopy);
    newTexture->apply();
    // The recoloured pixels live on in the new texture; the working copy (four floats a pixel) goes.
    std::vector<engine::Color>().swap(textureCopy);
    newSprite = engine::Sprite::create(
        newTexture, {0, 0, static_cast<float>(newTexture->width()), static_cast<float>(newTexture->height())},
        {0.5f, 0.5f}, 100);
    if (uIImageComponent) uIImageComponent->sprite = newSprite;
}

engine::Color MenuColorChangeScript::ChangePixel(engine::Color pixel) const {
    return {Overlay(pixel.r, newColor.r), Overlay(pixel.g, newColor.g), Overlay(pixel.b, newColor.b),
            pixel.a};
}

float MenuColorChangeScript::Overlay(float pixelValue, float colorValue) {
    // With a colour value of 0.8, a dark 0.25 becomes 0.4 and a light 0.75 becomes 0.9; at 0.5
    // both formulas give 0.8, so there is no jump between them.
    if (pixelValue < 0.5f) return 2 * pixelValue * colorValue;
    return 1 - 2 * (1 - pixelValue) * (1 - colorValue);
}
