/*
 * Paints one sky tile and shares it through the engine's Resources. drawSky builds each pixel from
 * back to front: gradient, clouds, far hills, near hills. The tile joins up sideways because cloud
 * distances wrap around its width and the hill waves complete whole cycles across it.
 */
#include "content/assets/PlatformerPictures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Resources.h"
#include "engine/render/Texture.h"

namespace content {

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 320;
constexpr float kTau = 6.2831853f;

engine::Color mix(engine::Color a, engine::Color b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Distance in pixels across the seam, so shapes near an edge continue on the other side.
float wrappedDx(float x, float centre) {
    // With a width of 256, x = 250 and centre = 10 are 240 apart directly but 16 across the seam.
    // The two must be less than a width apart, or the result turns negative.
    float dx = std::abs(x - centre);
    return std::min(dx, static_cast<float>(kWidth) - dx);
}

// A cloud: a few overlapping soft discs.
float cloudCover(float x, float y, float cx, float cy, float size) {
    // Each lobe is an x offset, a y offset and a radius, all in units of size.
    const float lobes[][3] = {{-0.9f, 0, 0.7f}, {0, 0.35f, 1}, {0.9f, 0.05f, 0.75f}, {0.2f, -0.2f, 0.8f}};
    float cover = 0;
    for (const auto& lobe : lobes) {
        const float dx = wrappedDx(x, cx + lobe[0] * size) / (lobe[2] * size);
        const float dy = (y - (cy + lobe[1] * size)) / (lobe[2] * size * 0.8f);
        // A lobe is solid out to 0.85 of its radius and fades to nothing at the full radius; at
        // 0.925 it covers half. Taking the maximum keeps overlapping lobes from adding up past 1.
        cover = std::max(cover, 1 - std::clamp((std::sqrt(dx * dx + dy * dy) - 0.85f) / 0.15f, 0.f, 1.f));
    }
    return cover;
}

std::shared_ptr<engine::Texture> drawSky() {
    const engine::Color top = engine::Color::fromBytes(116, 185, 255);
    const engine::Color horizon = engine::Color::fromBytes(223, 246, 255);
    const engine::Color farHill = engine::Color::fromBytes(120, 200, 150);
    const engine::Color nearHill = engine::Color::fromBytes(76, 175, 80);
    const engine::Color cloud = engine::Color::white();
    auto texture = engine::Texture::create(kWidth, kHeight);
    std::vector<engine::Color> pixels(static_cast<std::size_t>(kWidth * kHeight));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float fx = static_cast<float>(x);
            const float fy = static_cast<float>(y);
            const float u = fx / kWidth;
            // Row 0 is the bottom, so the horizon colour starts there.
            engine::Color c = mix(horizon, top, fy / kHeight);
            c = mix(c, cloud, cloudCover(fx, fy, 60, 250, 22));
            c = mix(c, cloud, cloudCover(fx, fy, 190, 200, 16));
            c = mix(c, cloud, 0.85f * cloudCover(fx, fy, 120, 140, 12));
            // Hills repeat a whole number of times across the tile, so neighbours join up.
            const float far = 70 + 14 * std::sin(kTau * (2 * u + 0.1f)) + 6 * std::sin(kTau * 5 * u);
            const float near = 42 + 12 * std::sin(kTau * (3 * u + 0.6f)) + 4 * std::sin(kTau * 7 * u);
            // The hill is the first colour, so t is the share of background left at the crest.
            // With far = 70.4, row 70 keeps 0.6 of the sky and row 69 is all hill, which smooths
            // the edge.
            if (fy < far) c = mix(farHill, c, std::clamp(fy - far + 1, 0.f, 1.f));
            if (fy < near) c = mix(nearHill, c, std::clamp(fy - near + 1, 0.f, 1.f));
            pixels[static_cast<std::size_t>(y * kWidth + x)] = c;
        }
    }
    texture->setPixels(pixels);
    texture->apply();
    return texture;
}

}  // namespace

std::shared_ptr<engine::Texture> platformerSkyTexture(engine::Engine& engine) {
    constexpr const char* kKey = "Pictures/PlatformerSky";
    auto& resources = engine.system<engine::Resources>();
    // Drawing happens only on a miss; adding the texture under the same key lets the next call
    // find it.
    if (auto texture = resources.load<engine::Texture>(kKey)) return texture;
    auto texture = drawSky();
    resources.add(kKey, texture);
    return texture;
}

}  // namespace content
