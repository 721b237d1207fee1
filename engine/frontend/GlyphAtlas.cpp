/*
 * Packs glyph bitmaps left to right into shelves of one square picture and remembers where each
 * went. A lookup that misses renders the glyph, copies it in and widens the dirty row range, which
 * grows until markClean resets it. Single glyphs are not evicted: space returns only through
 * clear, which also invalidates the pointers handed out.
 */
#include "engine/frontend/GlyphAtlas.h"

#include <algorithm>

namespace engine {

GlyphAtlas::GlyphAtlas(int size) : size_(size), pixels_(static_cast<std::size_t>(size) * size, 0) {
    markClean();
}

void GlyphAtlas::clear() {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    glyphs_.clear();
    shelfX_ = shelfY_ = 1;
    shelfHeight_ = 0;
    dirtyTop_ = 0;
    dirtyBottom_ = size_;
}

const AtlasGlyph* GlyphAtlas::glyph(const FontLibrary& fonts, GlyphId id, int pixelSize) {
    const auto key = std::make_tuple(id.face, id.glyph, pixelSize);
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;

    const GlyphBitmap bm = fonts.render(id, pixelSize);
    const int w = bm.alpha.empty() ? 0 : bm.width, h = bm.alpha.empty() ? 0 : bm.height;
    // The 2 is an empty pixel on either side, so a 2048 atlas takes glyphs up to 2046 wide.
    if (w + 2 > size_ || h + 2 > size_) return nullptr;
    if (shelfX_ + w + 1 > size_) {  // next shelf
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + 1 > size_) return nullptr;

    for (int y = 0; y < h; ++y)
        std::copy_n(bm.alpha.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                    pixels_.begin() + static_cast<std::ptrdiff_t>(shelfY_ + y) * size_ + shelfX_);
    const float s = static_cast<float>(size_);
    AtlasGlyph g{shelfX_ / s, shelfY_ / s, (shelfX_ + w) / s, (shelfY_ + h) / s, w, h, bm.left, bm.top,
                 bm.advance};
    dirtyTop_ = std::min(dirtyTop_, shelfY_);
    dirtyBottom_ = std::max(dirtyBottom_, shelfY_ + h);
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    // Map nodes do not move, so this pointer survives later insertions.
    return &glyphs_.emplace(key, g).first->second;
}

}  // namespace engine
