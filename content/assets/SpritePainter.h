#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {
class Sprite;
}

namespace content {

// Draws small UI pictures in code: shapes given as signed distances (negative inside), painted
// over each other with soft, anti-aliased edges. Coordinates run 0..1 across the picture, y up.
// A shape must change no faster than the point moves (as real distances and their unions and
// differences do): painting skips the blocks of pixels that lie far from its edge.
class SpritePainter {
public:
    using Shape = std::function<float(engine::Vec2)>;

    explicit SpritePainter(int size = 128);

    // Paints the shape in the colour; `outline` > 0 paints only a band of that width along its edge.
    SpritePainter& fill(const Shape& shape, engine::Color color, float outline = 0);
    std::shared_ptr<engine::Sprite> sprite() const;

    // Shapes.
    static Shape circle(engine::Vec2 centre, float radius);
    static Shape ring(engine::Vec2 centre, float radius, float width);
    static Shape box(engine::Vec2 centre, engine::Vec2 halfSize, float cornerRadius = 0);
    // A thick line with round ends.
    static Shape capsule(engine::Vec2 from, engine::Vec2 to, float radius);
    static Shape star(engine::Vec2 centre, float outerRadius, float innerRadius, float rotationDegrees = 0);
    static Shape polygon(std::vector<engine::Vec2> corners);
    static Shape unite(Shape a, Shape b);
    static Shape subtract(Shape a, Shape b);

private:
    int size_;
    std::vector<engine::Color> pixels_;
};

}  // namespace content
