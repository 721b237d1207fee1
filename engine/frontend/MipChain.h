#pragma once

#include <cstdint>
#include <vector>

#include "engine/frontend/PixelImage.h"
#include "engine/math/Color.h"

namespace engine {

// A picture with its smaller copies (each half the one before, down to 1 × 1), sampled the way
// a GPU samples a mipmapped texture: bilinear within a level and linear between the two levels
// nearest the footprint's size. The full-size level is the picture's own pixels, borrowed: the
// picture must outlive each call that samples (see look()).
class MipChain {
public:
    enum class Wrap { Repeat, Clamp };

    explicit MipChain(const PixelImage& image);

    // Borrows `image`'s pixels again as the full-size level (its storage may have moved).
    void look(const PixelImage& image) { levels_.front().pixels = image.rgba.data(); }

    // At texture coordinates (s, t), t counted down from the top row; the derivatives are of s
    // and t along a screen pixel, across and up.
    Color sample(float s, float t, float dsdx, float dtdx, float dsdy, float dtdy, Wrap wrap) const;

private:
    // Bilinear in one level.
    Color bilinear(int level, float s, float t, Wrap wrap) const;
    int levelCount() const { return static_cast<int>(levels_.size()); }

    struct Level {
        int width = 0, height = 0;
        const std::uint8_t* pixels = nullptr;
    };
    std::vector<Level> levels_;
    std::vector<std::vector<std::uint8_t>> smaller_;  // the pixels of levels 1 and on
};

}  // namespace engine
