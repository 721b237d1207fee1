#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Which face draws a code point, and with which of its glyphs. Glyph 0 is the face's
// "missing glyph" box.
struct GlyphId {
    int face = 0;
    unsigned glyph = 0;
    constexpr bool operator==(const GlyphId&) const = default;
};

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;          // from the pen position to the bitmap's left edge / top row
    float advance = 0;              // pixels
    std::vector<std::uint8_t> alpha;  // rows top first
};

struct LineMetrics {
    float ascender = 0;   // pixels above the baseline
    float descender = 0;  // pixels below it (negative)
    float lineHeight = 0; // baseline to baseline at normal spacing
};

// A font file and the code point ranges it should draw even where an earlier face has them.
struct FontFile {
    std::string path;
    std::vector<std::pair<char32_t, char32_t>> preferredRanges;
};

// The app's fonts with per-glyph fallback: each code point is drawn by the face that prefers
// its range, else by the first face that has it, so a mixed Latin, Arabic and Chinese string
// never shows boxes. The first face sets the line metrics.
class FontLibrary {
public:
    // Debian's DejaVu Sans (Latin), Noto Sans Arabic (Arabic and its presentation forms) and
    // WenQuanYi Micro Hei (Chinese).
    static std::vector<FontFile> defaultFontFiles();

    explicit FontLibrary(const std::vector<FontFile>& files = defaultFontFiles());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    int faceCount() const;
    // The first face that has the code point; {0, 0} (the first face's box) when none has it.
    GlyphId find(char32_t codePoint) const;
    bool hasGlyph(char32_t codePoint) const;
    GlyphBitmap render(GlyphId id, int pixelSize) const;
    LineMetrics lineMetrics(int pixelSize) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace engine
