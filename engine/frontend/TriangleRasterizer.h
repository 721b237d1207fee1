#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/frontend/DrawSteps.h"
#include "engine/frontend/MipChain.h"
#include "engine/frontend/RasterTarget.h"

namespace engine {

// A vertex in clip space with what is interpolated across its triangles; varyings 0 and 1 are
// texture coordinates (their derivatives are worked out too).
struct RasterVertex {
    static constexpr int varyingCount = 5;
    double x = 0, y = 0, z = 0, w = 1;
    std::array<float, varyingCount> varyings{};
};

// What a pixel of a triangle gets: the varyings, perspective-correct, and how the texture
// coordinates change along a pixel across (x) and up (y).
struct RasterFragment {
    std::array<float, RasterVertex::varyingCount> varyings{};
    float dsdx = 0, dtdx = 0, dsdy = 0, dtdy = 0;
};

// Draws triangles the way a GPU does: clipped to the near and far planes, pixel centres
// sampled with the bottom-left rule (two triangles sharing an edge cover each pixel once), depth
// in 24 bits compared less-or-equal, colour blended into RGBA8.
class TriangleRasterizer {
public:
    explicit TriangleRasterizer(RasterTarget& target) : target_(target) {}

    // `shade(const RasterFragment&, Color&)` gives a pixel's colour, or false to leave it alone.
    // Only the first `varyings` varyings are interpolated.
    template <class Shade>
    void draw(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, DepthUse depth, BlendMode blend,
              int varyings, Shade&& shade) {
        std::array<RasterVertex, maxClipped> polygon{a, b, c};
        const int n = clip(polygon);
        for (int i = 1; i + 1 < n; ++i)
            fill(toScreen(polygon[0]), toScreen(polygon[static_cast<std::size_t>(i)]),
                 toScreen(polygon[static_cast<std::size_t>(i) + 1]), depth, blend, varyings, shade);
    }

private:
    static constexpr int maxClipped = 9;  // a triangle cut by six planes
    static constexpr int subpixels = 256;

    struct ScreenVertex {
        std::int64_t x = 0, y = 0;  // in 1/256 pixels, y up
        double fx = 0, fy = 0;      // in pixels, unrounded
        double z = 0;               // window depth, 0..1
        float q = 0;                // 1 / w
        std::array<float, RasterVertex::varyingCount> v{};  // varyings × q
    };

    // Cuts the polygon (three vertices on entry) to the near and far planes, and to a wide band
    // around the screen that keeps coordinates small; the vertex count left.
    static int clip(std::array<RasterVertex, maxClipped>& polygon);
    ScreenVertex toScreen(const RasterVertex& v) const;

    static std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); }

    static void blendInto(std::uint8_t* pixel, Color c, BlendMode blend) {
        constexpr float toUnit = 1.f / 255;
        const float sa = std::clamp(c.a, 0.f, 1.f);
        const float sr = std::clamp(c.r, 0.f, 1.f) * sa, sg = std::clamp(c.g, 0.f, 1.f) * sa,
                    sb = std::clamp(c.b, 0.f, 1.f) * sa;
        if (blend == BlendMode::Additive) {  // brightens what is behind; its alpha stays
            pixel[0] = toByte(sr + pixel[0] * toUnit);
            pixel[1] = toByte(sg + pixel[1] * toUnit);
            pixel[2] = toByte(sb + pixel[2] * toUnit);
            return;
        }
        const float keep = 1 - sa;
        pixel[0] = toByte(sr + pixel[0] * toUnit * keep);
        pixel[1] = toByte(sg + pixel[1] * toUnit * keep);
        pixel[2] = toByte(sb + pixel[2] * toUnit * keep);
        pixel[3] = toByte(sa + pixel[3] * toUnit * keep);
    }

    template <class Shade>
    void fill(ScreenVertex v0, ScreenVertex v1, ScreenVertex v2, DepthUse depth, BlendMode blend, int varyings,
              Shade& shade) {
        std::int64_t area = (v1.x - v0.x) * (v2.y - v0.y) - (v1.y - v0.y) * (v2.x - v0.x);
        if (area == 0) return;
        if (area < 0) {  // counter-clockwise from here on
            std::swap(v1, v2);
            area = -area;
        }
        const int width = target_.width(), height = target_.height();
        const std::int64_t minX = std::max<std::int64_t>(0, std::min({v0.x, v1.x, v2.x}) / subpixels);
        const std::int64_t maxX = std::min<std::int64_t>(width - 1, std::max({v0.x, v1.x, v2.x}) / subpixels);
        const std::int64_t minY = std::max<std::int64_t>(0, std::min({v0.y, v1.y, v2.y}) / subpixels);
        const std::int64_t maxY = std::min<std::int64_t>(height - 1, std::max({v0.y, v1.y, v2.y}) / subpixels);
        if (minX > maxX || minY > maxY) return;

        // Edge k is the one facing vertex k; its function, over twice the area, is vertex k's weight.
        const ScreenVertex* vs[3] = {&v0, &v1, &v2};
        std::int64_t stepX[3], stepY[3], rowStart[3], bias[3];
        const std::int64_t firstX = minX * subpixels + subpixels / 2, firstY = minY * subpixels + subpixels / 2;
        for (int k = 0; k < 3; ++k) {
            const ScreenVertex& from = *vs[(k + 1) % 3];
            const ScreenVertex& to = *vs[(k + 2) % 3];
            const std::int64_t dx = to.x - from.x, dy = to.y - from.y;
            stepX[k] = -dy * subpixels;
            stepY[k] = dx * subpixels;
            rowStart[k] = dx * (firstY - from.y) - dy * (firstX - from.x);
            // Pixels exactly on an edge belong to the triangle on its left or bottom side only.
            const bool owned = dy < 0 || (dy == 0 && dx > 0);
            bias[k] = owned ? 0 : -1;
        }
        // The weights themselves come from the unrounded corners, so that surfaces lying in one
        // plane get one depth wherever their corners are.
        const double exactArea = (v1.fx - v0.fx) * (v2.fy - v0.fy) - (v1.fy - v0.fy) * (v2.fx - v0.fx);
        if (exactArea == 0) return;
        double weightRow[3], weightStepX[3], weightStepY[3];
        float dwdx[3], dwdy[3];
        const double centreX = static_cast<double>(minX) + 0.5, centreY = static_cast<double>(minY) + 0.5;
        for (int k = 0; k < 3; ++k) {
            const ScreenVertex& from = *vs[(k + 1) % 3];
            const ScreenVertex& to = *vs[(k + 2) % 3];
            const double dx = to.fx - from.fx, dy = to.fy - from.fy;
            weightStepX[k] = -dy / exactArea;
            weightStepY[k] = dx / exactArea;
            weightRow[k] = (dx * (centreY - from.fy) - dy * (centreX - from.fx)) / exactArea;
            dwdx[k] = static_cast<float>(weightStepX[k]);
            dwdy[k] = static_cast<float>(weightStepY[k]);
        }
        const auto along = [&](const float (&d)[3], float a0, float a1, float a2) {
            return d[0] * a0 + d[1] * a1 + d[2] * a2;
        };
        const float dqdx = along(dwdx, v0.q, v1.q, v2.q), dqdy = along(dwdy, v0.q, v1.q, v2.q);
        const float dSdx = along(dwdx, v0.v[0], v1.v[0], v2.v[0]), dSdy = along(dwdy, v0.v[0], v1.v[0], v2.v[0]);
        const float dTdx = along(dwdx, v0.v[1], v1.v[1], v2.v[1]), dTdy = along(dwdy, v0.v[1], v1.v[1], v2.v[1]);

        RasterFragment fragment;
        for (std::int64_t py = minY; py <= maxY; ++py) {
            std::int64_t e[3] = {rowStart[0], rowStart[1], rowStart[2]};
            double b[3] = {weightRow[0], weightRow[1], weightRow[2]};
            for (int k = 0; k < 3; ++k) rowStart[k] += stepY[k], weightRow[k] += weightStepY[k];
            std::uint8_t* row = target_.colour.rgba.data() + static_cast<std::size_t>(height - 1 - py) * width * 4;
            std::uint32_t* depthRow = target_.depth.data() + static_cast<std::size_t>(py) * width;
            for (std::int64_t px = minX; px <= maxX; ++px) {
                const double b0 = b[0], b1 = b[1], b2 = b[2];
                const bool covered = ((e[0] + bias[0]) | (e[1] + bias[1]) | (e[2] + bias[2])) >= 0;
                for (int k = 0; k < 3; ++k) e[k] += stepX[k], b[k] += weightStepX[k];
                if (!covered) continue;
                const auto w0 = static_cast<float>(b0), w1 = static_cast<float>(b1), w2 = static_cast<float>(b2);
                std::uint32_t& stored = depthRow[px];
                const double z = std::clamp(b0 * v0.z + b1 * v1.z + b2 * v2.z, 0.0, 1.0);
                const auto d = static_cast<std::uint32_t>(z * RasterTarget::farthest + 0.5);
                if (depth != DepthUse::None && d > stored) continue;
                const float q = w0 * v0.q + w1 * v1.q + w2 * v2.q;
                if (!(q > 0)) continue;
                const float invQ = 1 / q;
                for (int k = 0; k < varyings; ++k)
                    fragment.varyings[static_cast<std::size_t>(k)] =
                        (w0 * v0.v[static_cast<std::size_t>(k)] + w1 * v1.v[static_cast<std::size_t>(k)] +
                         w2 * v2.v[static_cast<std::size_t>(k)]) * invQ;
                const float s = fragment.varyings[0], t = fragment.varyings[1];
                fragment.dsdx = (dSdx - s * dqdx) * invQ;
                fragment.dsdy = (dSdy - s * dqdy) * invQ;
                fragment.dtdx = (dTdx - t * dqdx) * invQ;
                fragment.dtdy = (dTdy - t * dqdy) * invQ;
                Color colour;
                if (!shade(fragment, colour)) continue;
                if (depth == DepthUse::TestAndWrite) stored = d;
                blendInto(row + px * 4, colour, blend);
            }
        }
    }

    RasterTarget& target_;
};

}  // namespace engine
