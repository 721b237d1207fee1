#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/frontend/FontLibrary.h"

namespace engine {

// Where a rendered glyph sits in the atlas and how it is placed on the line.
struct AtlasGlyph {
    float u0 = 0, t0 = 0, u1 = 0, t1 = 0;  // atlas coordinates; t0 is the glyph's top row
    int width = 0, height = 0;
    int left = 0, top = 0;
    float advance = 0;
};

// A single-channel glyph cache: glyphs are rendered once per face, glyph and pixel size and
// packed in shelves. The renderer uploads the rows that changed.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int size = 2048);

    // nullptr when the atlas is full (clear it and lay the text out again).
    const AtlasGlyph* glyph(const FontLibrary& fonts, GlyphId id, int pixelSize);
    void clear();

    int size() const { return size_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    bool dirty() const { return dirtyTop_ < dirtyBottom_; }
    int dirtyTop() const { return dirtyTop_; }
    int dirtyBottom() const { return dirtyBottom_; }
    void markClean() { dirtyTop_ = size_, dirtyBottom_ = 0; }
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    int size_;
    std::vector<std::uint8_t> pixels_;
    std::map<std::tuple<int, unsigned, int>, AtlasGlyph> glyphs_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    int dirtyTop_ = 0, dirtyBottom_ = 0;
};

}  // namespace engine
