/*
 * Prepares triangles for rasterizing in two steps. clip() cuts a triangle against the near, far
 * and four widened side planes while it is still in clip space, and toScreen() then divides by w
 * and maps the result to pixels. Clipping has to come first, since the division makes no sense for
 * points behind the camera.
 */
#include "engine/frontend/TriangleRasterizer.h"

namespace engine {
namespace {

// Vertices beyond this many times w sideways lie far off the screen: cut there so that the
// fixed-point edge functions stay small.
constexpr double guardBand = 8;

// Straight blending is exact here because positions and varyings have not yet been divided by w.
RasterVertex between(const RasterVertex& a, const RasterVertex& b, double t) {
    RasterVertex v;
    v.x = a.x + (b.x - a.x) * t;
    v.y = a.y + (b.y - a.y) * t;
    v.z = a.z + (b.z - a.z) * t;
    v.w = a.w + (b.w - a.w) * t;
    const auto f = static_cast<float>(t);
    for (std::size_t k = 0; k < v.varyings.size(); ++k) v.varyings[k] = a.varyings[k] + (b.varyings[k] - a.varyings[k]) * f;
    return v;
}

// How far inside plane `p` a vertex lies (negative: outside).
double inside(const RasterVertex& v, int p) {
    switch (p) {
        case 0: return v.z + v.w;  // near
        case 1: return v.w - v.z;  // far
        case 2: return guardBand * v.w + v.x;
        case 3: return guardBand * v.w - v.x;
        case 4: return guardBand * v.w + v.y;
        default: return guardBand * v.w - v.y;
    }
}

}  // namespace

// Works in place and returns the new corner count, 0 when nothing is left. Each plane trims the
// outcome of the one before.
int TriangleRasterizer::clip(std::array<RasterVertex, maxClipped>& polygon) {
    int n = 3;
    for (int p = 0; p < 6 && n > 0; ++p) {
        bool allIn = true;
        for (int i = 0; i < n; ++i) allIn = allIn && inside(polygon[static_cast<std::size_t>(i)], p) >= 0;
        if (allIn) continue;
        std::array<RasterVertex, maxClipped> kept;
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const RasterVertex& a = polygon[static_cast<std::size_t>(i)];
            const RasterVertex& b = polygon[static_cast<std::size_t>((i + 1) % n)];
            const double da = inside(a, p), db = inside(b, p);
            if (da >= 0 && m < maxClipped) kept[static_cast<std::size_t>(m++)] = a;
            // An edge that crosses the plane gains a corner there. The distances differ in sign,
            // so the divisor is not zero: da = 3, db = -1 gives t = 0.75.
            if ((da >= 0) != (db >= 0) && m < maxClipped) kept[static_cast<std::size_t>(m++)] = between(a, b, da / (da - db));
        }
        polygon = kept;
        n = m;
    }
    return n;
}

TriangleRasterizer::ScreenVertex TriangleRasterizer::toScreen(const RasterVertex& v) const {
    ScreenVertex s;
    if (v.w == 0) return s;
    // Maps -1..1 to the target's size: x / w = 0.5 on 200 pixels gives 150.
    const double x = (v.x / v.w * 0.5 + 0.5) * target_.width(), y = (v.y / v.w * 0.5 + 0.5) * target_.height();
    const auto q = static_cast<float>(1 / v.w);
    s.fx = x;
    s.fy = y;
    s.x = std::llround(x * subpixels);
    s.y = std::llround(y * subpixels);
    s.z = v.z / v.w * 0.5 + 0.5;
    s.q = q;
    // Values divided by w vary linearly across the screen; dividing by the interpolated q recovers
    // the true ones.
    for (std::size_t k = 0; k < s.v.size(); ++k) s.v[k] = v.varyings[k] * q;
    return s;
}

}  // namespace engine
