/*
 * Builds ever smaller copies of a picture and samples them with a filter sized to the pixel's
 * footprint. The constructor makes each level by running bilinear() on the one before; sample()
 * picks the levels and blends their bilinear() results. Sampling needs a picture with at least one
 * texel.
 */
#include "engine/frontend/MipChain.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int wrapIndex(int i, int n, MipChain::Wrap wrap) {
    if (wrap == MipChain::Wrap::Clamp) return std::clamp(i, 0, n - 1);
    // The remainder keeps the sign of i: -1 in a width of 4 stays -1 and is moved to 3.
    const int r = i % n;
    return r < 0 ? r + n : r;
}

}  // namespace

MipChain::MipChain(const PixelImage& image) {
    levels_.push_back({image.width, image.height, image.rgba.data()});
    // Each level is the one before sampled bilinearly at its texels' centres: for even sizes
    // the mean of two by two texels.
    while (levels_.back().width > 1 || levels_.back().height > 1) {
        const int from = levelCount() - 1;
        // Odd sizes round down and a side stops at 1: 5 × 3 becomes 2 × 1, then 1 × 1.
        const int w = std::max(1, levels_.back().width / 2), h = std::max(1, levels_.back().height / 2);
        std::vector<std::uint8_t>& pixels = smaller_.emplace_back(static_cast<std::size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Color c = bilinear(from, (x + 0.5f) / w, (y + 0.5f) / h, Wrap::Clamp);
                std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
                p[0] = static_cast<std::uint8_t>(c.r * 255 + 0.5f);
                p[1] = static_cast<std::uint8_t>(c.g * 255 + 0.5f);
                p[2] = static_cast<std::uint8_t>(c.b * 255 + 0.5f);
                p[3] = static_cast<std::uint8_t>(c.a * 255 + 0.5f);
            }
        // Added only once filled, as bilinear() reads from levels_. The pointer stays good when
        // smaller_ grows, because moving the inner vectors keeps their storage.
        levels_.push_back({w, h, pixels.data()});
    }
}

Color MipChain::bilinear(int level, float s, float t, Wrap wrap) const {
    // Converting a NaN or infinity to int below would be undefined.
    if (!std::isfinite(s) || !std::isfinite(t)) return {0, 0, 0, 0};
    // Brought near the texture first: far outside it the texel index would not fit an int.
    if (wrap == Wrap::Repeat) {
        s -= std::floor(s);
        t -= std::floor(t);
    } else {
        s = std::clamp(s, -1.f, 2.f);
        t = std::clamp(t, -1.f, 2.f);
    }
    const Level& l = levels_[static_cast<std::size_t>(level)];
    // Texel centres lie at halves: in a width of 4, s = 0.5 gives x = 1.5, an even mix of texels 1
    // and 2.
    const float x = s * l.width - 0.5f, y = t * l.height - 0.5f;
    // Floor, not a cast: -0.5 must become -1, where a cast would give 0 and a negative fraction.
    const float fx0 = std::floor(x), fy0 = std::floor(y);
    const float fx = x - fx0, fy = y - fy0;
    const int x0 = wrapIndex(static_cast<int>(fx0), l.width, wrap), x1 = wrapIndex(static_cast<int>(fx0) + 1, l.width, wrap);
    const int y0 = wrapIndex(static_cast<int>(fy0), l.height, wrap), y1 = wrapIndex(static_cast<int>(fy0) + 1, l.height, wrap);
    const std::uint8_t* row0 = l.pixels + static_cast<std::size_t>(y0) * l.width * 4;
    const std::uint8_t* row1 = l.pixels + static_cast<std::size_t>(y1) * l.width * 4;
    const std::uint8_t *a = row0 + x0 * 4, *b = row0 + x1 * 4, *c = row1 + x0 * 4, *d = row1 + x1 * 4;
    const float wa = (1 - fx) * (1 - fy), wb = fx * (1 - fy), wc = (1 - fx) * fy, wd = fx * fy;
    constexpr float toUnit = 1.f / 255;
    return {(a[0] * wa + b[0] * wb + c[0] * wc + d[0] * wd) * toUnit,
            (a[1] * wa + b[1] * wb + c[1] * wc + d[1] * wd) * toUnit,
            (a[2] * wa + b[2] * wb + c[2] * wc + d[2] * wd) * toUnit,
            (a[3] * wa + b[3] * wb + c[3] * wc + d[3] * wd) * toUnit};
}

Color MipChain::sample(float s, float t, float dsdx, float dtdx, float dsdy, float dtdy, Wrap wrap) const {
    const auto w = static_cast<float>(levels_.front().width), h = static_cast<float>(levels_.front().height);
    const float across = (dsdx * w) * (dsdx * w) + (dtdx * h) * (dtdx * h);
    const float up = (dsdy * w) * (dsdy * w) + (dtdy * h) * (dtdy * h);
    // The level of detail: log2 of the footprint's longer side in texels.
    const float lod = 0.5f * std::log2(std::max(across, up));
    // Written as a negation so that NaN also lands here.
    if (!(lod > 0)) return bilinear(0, s, t, wrap);  // magnified (or no footprint at all)
    const int last = levelCount() - 1;
    // Keeps near + 1 below within the chain.
    if (lod >= static_cast<float>(last)) return bilinear(last, s, t, wrap);
    const int near = static_cast<int>(lod);
    // A level of 1.25 takes three quarters of level 1 and one quarter of level 2.
    const float f = lod - static_cast<float>(near);
    return Color::lerp(bilinear(near, s, t, wrap), bilinear(near + 1, s, t, wrap), f);
}

}  // namespace engine
