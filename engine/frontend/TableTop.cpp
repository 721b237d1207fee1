#include "engine/frontend/TableTop.h"

#include <cmath>

namespace engine {

TextureHandle makeTableTop(int width, int height) {
    auto image = std::make_shared<PixelImage>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Boards 96 pixels wide with fine grain running along them, each board a little
            // lighter or darker than the next.
            const int board = y / 96;
            const float grain = std::sin(y * 0.7f + std::sin(x * 0.015f + board * 2.1f) * 2.f) * 0.5f + 0.5f;
            const float shade = 0.88f + 0.05f * grain + 0.03f * static_cast<float>(board % 3) -
                                ((y % 96) < 2 ? 0.18f : 0.f);
            const auto channel = [&](float base) {
                return static_cast<std::uint8_t>(std::fmin(255.f, base * shade));
            };
            image->set(x, y, {channel(196), channel(164), channel(124), 255});
        }
    return image;
}

}  // namespace engine
