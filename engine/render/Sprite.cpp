/*
 * Builds sprites from a whole texture or a part of it, and turns their pixel size into world
 * units.
 */
#include "engine/render/Sprite.h"

namespace engine {

// A scale of zero or less becomes 100, because worldSize() divides by it.
Sprite::Sprite(std::shared_ptr<Texture> tex, Rect r, Vec2 p, float ppu)
    : texture(std::move(tex)), rect(r), pivot(p), pixelsPerUnit(ppu > 0 ? ppu : 100) {}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture) {
    // Measured before the texture is moved away below; no texture gives an empty rectangle.
    const Rect whole = texture ? Rect{0, 0, float(texture->width()), float(texture->height())} : Rect{};
    return create(std::move(texture), whole);
}

Vec2 Sprite::worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

}  // namespace engine
