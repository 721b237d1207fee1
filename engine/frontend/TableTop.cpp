#include "engine/frontend/TableTop.h"

#include <cmath>

namespace engine {

TextureHandle makeTableTop(int width, int height) {
    auto image = std::make_shared<PixelImage>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Gently wavy grain running along the board, with a seam every 96 pixels.
            const float grain = std::sin(x * 0.11f + std::sin(y * 0.021f) * 3.f) * 0.5f + 0.5f;
            const float shade = 0.9f + 0.06f * grain - ((y % 96) < 2 ? 0.18f : 0.f);
            const auto channel = [&](float base) {
                return static_cast<std::uint8_t>(std::fmin(255.f, base * shade));
            };
            image->set(x, y, {channel(196), channel(164), channel(124), 255});
        }
    return image;
}

}  // namespace engine
