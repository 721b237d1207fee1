#pragma once

#include <memory>

#include "engine/math/Vec2.h"
#include "engine/render/Asset.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle of a texture shown as a picture: `rect` in texture pixels, `pivot` in 0..1 of the
// rectangle, `pixelsPerUnit` converts pixels to world units for sprite renderers.
class Sprite : public Asset {
public:
    Sprite() = default;
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);
    // The whole texture.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture);

    std::shared_ptr<Texture> texture;
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // Size in world units.
    Vec2 worldSize() const;
};

}  // namespace engine
