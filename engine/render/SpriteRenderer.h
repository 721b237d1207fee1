#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite in the world, in the object's XY plane, ordered by sortingOrder.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    Color targetColor() const override { return color; }
    void setTargetColor(Color c) override { color = c; }
};

}  // namespace engine
