/*
 * Keeps one renderer picture per engine texture, keyed by the texture's address. get() returns the
 * stored picture until the texture's upload count differs from the one noted, then builds a fresh
 * copy with the next revision number. prune() drops the entries whose texture has expired.
 */
#include "engine/frontend/TexturePictures.h"

namespace engine {
namespace {

std::shared_ptr<PixelImage> pictureOf(const Texture& texture) {
    auto picture = std::make_shared<PixelImage>(texture.width(), texture.height());
    const auto& pixels = texture.getPixels32();
    // With a pixel array of another size the picture stays as constructed, and the loops below
    // never index outside the array.
    if (pixels.size() != static_cast<std::size_t>(texture.width()) * texture.height()) return picture;
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x) {
            const Color32 c = pixels[static_cast<std::size_t>(y) * texture.width() + x];
            // Row order is reversed: in a texture 4 high, row 0 lands in picture row 3.
            picture->set(x, texture.height() - 1 - y, {c.r, c.g, c.b, c.a});
        }
    return picture;
}

}  // namespace

TextureHandle TexturePictures::get(const std::shared_ptr<Texture>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    auto [it, inserted] = entries_.try_emplace(texture.get());
    Entry& e = it->second;
    // An expired pointer under a known key means a new texture got a dead one's address, so the
    // upload count alone cannot be relied on.
    if (inserted || e.texture.expired() || e.uploadCount != texture->uploadCount()) {
        const std::uint64_t revision = e.picture ? e.picture->revision + 1 : 0;
        e.texture = texture;
        e.uploadCount = texture->uploadCount();
        e.picture = pictureOf(*texture);
        e.picture->revision = revision;
    }
    return e.picture;
}

void TexturePictures::prune() {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second.texture.expired() ? entries_.erase(it) : std::next(it);
}

}  // namespace engine
