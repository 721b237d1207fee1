/*
 * Holds a picture in memory as one flat pixel array and converts between 8-bit and float colours
 * on the way in and out. Reads by coordinate clamp to the border, writes outside it are dropped,
 * and bulk writes must match the size exactly. Writing leaves the upload count alone, so apply()
 * has to follow.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

// Negative sizes become 0, giving an empty picture.
Texture::Texture(int width, int height, Color32 fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

std::shared_ptr<Texture> Texture::create(int width, int height, Color32 fill) {
    return std::make_shared<Texture>(width, height, fill);
}

// Needs a non-empty picture, or the clamp's upper bound would be -1. In a 4 × 3 picture (5, 1)
// clamps to (3, 1), index 7.
std::size_t Texture::index(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

Color Texture::getPixel(int x, int y) const {
    if (!readable || pixels_.empty()) return Color::clear();
    return pixels_[index(x, y)].toColor();
}

void Texture::setPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[index(x, y)] = Color32::fromColor(color);
}

std::vector<Color> Texture::getPixels() const {
    std::vector<Color> out;
    if (!readable) return out;
    out.reserve(pixels_.size());
    for (const Color32& p : pixels_) out.push_back(p.toColor());
    return out;
}

void Texture::setPixels(const std::vector<Color>& pixels) {
    // A wrongly sized array would leave the picture half old, half new: refuse it whole.
    if (pixels.size() != pixels_.size()) return;
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels_[i] = Color32::fromColor(pixels[i]);
}

void Texture::setPixels32(std::vector<Color32> pixels) {
    if (pixels.size() != pixels_.size()) return;
    pixels_ = std::move(pixels);
}

}  // namespace engine
