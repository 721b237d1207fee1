#pragma once

#include <string_view>
#include <vector>

#include "engine/frontend/DrawList.h"
#include "engine/frontend/FontLibrary.h"
#include "engine/frontend/GlyphAtlas.h"

namespace engine {

// One glyph's quad in box units (origin at the box's bottom left, y up) with its atlas area.
struct GlyphQuad {
    float x0, y0, x1, y1;
    float u0, t0, u1, t1;  // t0 belongs to the top edge (y1)
};

struct TextBlock {
    std::vector<GlyphQuad> quads;
    int lineCount = 0;
};

// Lays a text out in a box: lines break at "\n" and, when wrapping, at spaces or between
// Chinese signs before they would leave the box; lines are aligned in the box by the style's
// alignment. Code points are placed left to right as given: right-to-left text arrives already
// in visual order. Glyphs are rendered at `rasterPixels` and scaled to the style's font size.
class TextLayout {
public:
    static TextBlock layout(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                            int rasterPixels, const FontLibrary& fonts, GlyphAtlas& atlas);
};

}  // namespace engine
