/*
 * Paints signed-distance shapes into a square array of colours and turns it into a sprite. The
 * shape functions return closures that measure the distance from a point to an edge, and unite()
 * and subtract() wrap two of them into a new one. fill() samples such a closure, turns distance
 * into coverage and blends the colour over what is already there, so the order of fills is the
 * order of layers. sprite() copies the result into a new texture on each call.
 */
#include "content/assets/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content {

using engine::Vec2;

namespace {

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Clamping t keeps the nearest point between a and b; a segment of zero length is measured as the
// single point a.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float lengthSquared = dot(ab, ab);
    const float t = lengthSquared > 0 ? std::clamp(dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return length(p - (a + ab * t));
}

// Straight alpha "over" blending.
engine::Color over(engine::Color below, engine::Color above, float coverage) {
    const float a = above.a * coverage;
    const float outA = a + below.a * (1 - a);
    // Nothing is visible in either layer, and the division below would be by zero.
    if (outA <= 0) return {0, 0, 0, 0};
    const auto mix = [&](float top, float bottom) { return (top * a + bottom * below.a * (1 - a)) / outA; };
    return {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), outA};
}

}  // namespace

// The start colour has alpha 0, so it adds nothing to the first colour blended over it.
SpritePainter::SpritePainter(int size)
    : size_(size), pixels_(static_cast<std::size_t>(size * size), engine::Color(1, 1, 1, 0)) {}

SpritePainter& SpritePainter::fill(const Shape& shape, engine::Color color, float outline) {
    const float pixel = 1.0f / static_cast<float>(size_);
    // Takes pixel coordinates and returns a distance in picture units. With an outline, the band
    // lies half on each side of the edge.
    const auto distanceAt = [&](float x, float y) {
        const float distance = shape({x * pixel, y * pixel});
        return outline > 0 ? std::abs(distance) - outline / 2 : distance;
    };
    // Shapes are distances, which change no faster than the point moves: a block of pixels whose
    // centre lies farther from the edge than the block's half diagonal (and a pixel to spare) is
    // wholly outside or wholly inside, and only blocks on the edge are painted pixel by pixel.
    constexpr int kBlock = 8;
    // For a size of 256 this is about 6.7 pixels.
    const float reach = (std::sqrt(2.0f) * kBlock / 2 + 1) * pixel;
    for (int by = 0; by < size_; by += kBlock)
        for (int bx = 0; bx < size_; bx += kBlock) {
            // Blocks at the far sides are cut short when the size is no multiple of 8.
            const int endX = std::min(size_, bx + kBlock), endY = std::min(size_, by + kBlock);
            const float centre = distanceAt(0.5f * static_cast<float>(bx + endX), 0.5f * static_cast<float>(by + endY));
            if (centre >= reach) continue;
            const bool inside = centre <= -reach;
            for (int y = by; y < endY; ++y)
                for (int x = bx; x < endX; ++x) {
                    // An edge through the pixel's centre gives 0.5, and half a pixel further in or
                    // out gives 1 or 0.
                    const float coverage =
                        inside ? 1.0f
                               : std::clamp(0.5f - distanceAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) / pixel,
                                            0.0f, 1.0f);
                    if (coverage <= 0) continue;
                    engine::Color& out = pixels_[static_cast<std::size_t>(y * size_ + x)];
                    out = over(out, color, coverage);
                }
        }
    return *this;
}

std::shared_ptr<engine::Sprite> SpritePainter::sprite() const {
    auto texture = engine::Texture::create(size_, size_);
    texture->setPixels(pixels_);
    texture->apply();
    return engine::Sprite::create(texture);
}

SpritePainter::Shape SpritePainter::circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return length(p - centre) - radius; };
}

// The width is centred on the radius: 0.28 and 0.14 cover 0.21 to 0.35.
SpritePainter::Shape SpritePainter::ring(Vec2 centre, float radius, float width) {
    return [=](Vec2 p) { return std::abs(length(p - centre) - radius) - width / 2; };
}

SpritePainter::Shape SpritePainter::box(Vec2 centre, Vec2 halfSize, float cornerRadius) {
    return [=](Vec2 p) {
        // Measured from a box shrunk by the corner radius, so halfSize is the full outer size.
        // With half size 0.2 by 0.3 and corner 0.1, a point 0.3 right of the centre has d = (0.2,
        // -0.2) and distance 0.2 - 0.1 = 0.1.
        const Vec2 d{std::abs(p.x - centre.x) - halfSize.x + cornerRadius,
                     std::abs(p.y - centre.y) - halfSize.y + cornerRadius};
        const Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
        return length(outside) + std::min(std::max(d.x, d.y), 0.0f) - cornerRadius;
    };
}

SpritePainter::Shape SpritePainter::capsule(Vec2 from, Vec2 to, float radius) {
    return [=](Vec2 p) { return segmentDistance(p, from, to) - radius; };
}

SpritePainter::Shape SpritePainter::polygon(std::vector<Vec2> corners) {
    return [corners = std::move(corners)](Vec2 p) {
        float nearest = 1e9f;
        bool inside = false;
        // j trails i by one corner, starting at the last, so the outline closes itself.
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            nearest = std::min(nearest, segmentDistance(p, corners[j], corners[i]));
            const Vec2 a = corners[i], b = corners[j];
            // Each edge crossed to the right of p flips the side, so the corners may run either
            // way round. The first test also keeps b.y - a.y from being zero in the division.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

SpritePainter::Shape SpritePainter::star(Vec2 centre, float outerRadius, float innerRadius,
                                         float rotationDegrees) {
    std::vector<Vec2> corners;
    // Ten corners 36 degrees apart, outer and inner in turn, with the first outer point straight
    // up when the rotation is 0.
    for (int i = 0; i < 10; ++i) {
        const float angle =
            (90 + rotationDegrees + 36.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180;
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return polygon(std::move(corners));
}

SpritePainter::Shape SpritePainter::unite(Shape a, Shape b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}

// Negating b swaps its inside and outside, so what remains is in a and not in b.
SpritePainter::Shape SpritePainter::subtract(Shape a, Shape b) {
    return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}

}  // namespace content
