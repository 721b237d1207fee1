#include "engine/frontend/TextLayout.h"

#include <algorithm>
#include <optional>

#include "engine/frontend/Utf8.h"

namespace engine {
namespace {

struct Item {
    char32_t cp;
    const AtlasGlyph* glyph;
    float advance;
};
using Line = std::vector<Item>;

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Direction marks and joiners take no room and are never drawn as boxes.
bool isInvisibleFormat(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
           c == 0xFEFF || c < 0x20;
}

bool canBreakBetween(char32_t before, char32_t after) { return isSpace(before) || isCjk(before) || isCjk(after); }

float width(const Line& line) {
    std::size_t end = line.size();
    while (end > 0 && isSpace(line[end - 1].cp)) --end;
    float w = 0;
    for (std::size_t i = 0; i < end; ++i) w += line[i].advance;
    return w;
}

bool isArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

// The spaces where a line was cut go with the cut.
void trimLeadingSpaces(Line& line) {
    std::size_t n = 0;
    while (n < line.size() && isSpace(line[n].cp)) ++n;
    line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(n));
}

void trimTrailingSpaces(Line& line) {
    while (!line.empty() && isSpace(line.back().cp)) line.pop_back();
}

// Greedy breaking from the first item on: before an item that would leave the box, at the last
// space or Chinese sign, else right there.
std::vector<Line> wrap(const Line& items, float boxWidth, bool wrapping) {
    std::vector<Line> lines(1);
    float lineWidth = 0;
    for (const Item& item : items) {
        Line& line = lines.back();
        if (wrapping && boxWidth > 0 && !line.empty() && !isSpace(item.cp) && lineWidth + item.advance > boxWidth) {
            std::size_t cut = 0;  // index where the new line starts
            if (canBreakBetween(line.back().cp, item.cp))
                cut = line.size();
            else
                for (std::size_t i = line.size() - 1; i > 0; --i)
                    if (canBreakBetween(line[i - 1].cp, line[i].cp)) {
                        cut = i;
                        break;
                    }
            Line rest;
            if (cut > 0) {
                rest.assign(line.begin() + static_cast<std::ptrdiff_t>(cut), line.end());
                line.resize(cut);
            }
            trimTrailingSpaces(line);
            trimLeadingSpaces(rest);
            lines.push_back(std::move(rest));
            lineWidth = 0;
            for (const Item& i : lines.back()) lineWidth += i.advance;
        }
        lines.back().push_back(item);
        lineWidth += item.advance;
    }
    return lines;
}

std::optional<std::vector<Line>> breakLines(const std::u32string& text, const TextStyle& style, float boxWidth,
                                            int px, float scale, const FontLibrary& fonts, GlyphAtlas& atlas) {
    std::vector<Line> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        Line paragraph;
        bool rightToLeft = false;
        for (std::size_t i = start; i < end; ++i) {
            const char32_t cp = text[i];
            const GlyphId id = fonts.find(cp);
            if (id.glyph == 0 && isInvisibleFormat(cp)) continue;
            const AtlasGlyph* g = atlas.glyph(fonts, id, px);
            if (!g) return std::nullopt;
            paragraph.push_back({cp, g, g->advance * scale});
            rightToLeft = rightToLeft || isArabic(cp);
        }
        // Arabic arrives in visual order, its first words on the right: wrap it from the right,
        // so that the first line holds the beginning, and keep each line's own order.
        if (rightToLeft) std::reverse(paragraph.begin(), paragraph.end());
        for (Line& line : wrap(paragraph, boxWidth, style.wrap)) {
            if (rightToLeft) std::reverse(line.begin(), line.end());
            lines.push_back(std::move(line));
        }
        if (end >= text.size()) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

TextBlock TextLayout::layout(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                             int rasterPixels, const FontLibrary& fonts, GlyphAtlas& atlas) {
    const int px = std::clamp(rasterPixels, 4, 256);
    const float scale = style.fontSize / static_cast<float>(px);
    const std::u32string codePoints = decodeUtf8(text);
    auto lines = breakLines(codePoints, style, boxWidth, px, scale, fonts, atlas);
    if (!lines) {  // the atlas ran full: start it afresh for this text
        atlas.clear();
        lines = breakLines(codePoints, style, boxWidth, px, scale, fonts, atlas);
        if (!lines) return {};
    }

    const LineMetrics m = fonts.lineMetrics(px);
    const float ascender = m.ascender * scale, descender = m.descender * scale;
    // The language tables' negative spacings were set for fonts with taller lines than ours; below
    // this floor our lines would draw over each other, so tight spacing stops there.
    constexpr float kTightestLine = 0.85f;  // of the font's own line height
    const float advance = std::max(m.lineHeight * scale + style.lineSpacing * 0.01f * style.fontSize,
                                   kTightestLine * m.lineHeight * scale);
    const auto n = static_cast<float>(lines->size());
    const float blockHeight = ascender - descender + (n - 1) * advance;
    const int column = static_cast<int>(style.alignment) % 3, row = static_cast<int>(style.alignment) / 3;
    const float top = row == 0 ? boxHeight : row == 1 ? (boxHeight + blockHeight) / 2 : blockHeight;

    TextBlock block;
    block.lineCount = static_cast<int>(lines->size());
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const Line& line = (*lines)[i];
        const float baseline = top - ascender - static_cast<float>(i) * advance;
        const float w = width(line);
        float pen = column == 0 ? 0 : column == 1 ? (boxWidth - w) / 2 : boxWidth - w;
        for (const Item& item : line) {
            const AtlasGlyph& g = *item.glyph;
            if (g.width > 0 && g.height > 0) {
                const float x0 = pen + g.left * scale, y1 = baseline + g.top * scale;
                block.quads.push_back({x0, y1 - g.height * scale, x0 + g.width * scale, y1, g.u0, g.t0, g.u1, g.t1});
            }
            pen += item.advance;
        }
    }
    return block;
}

}  // namespace engine
