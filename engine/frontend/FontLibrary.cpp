/*
 * Opens font files with FreeType and turns characters into glyph pictures. find maps a character
 * to a face and glyph, and render takes that pair and returns its grey coverage at a pixel size,
 * while lineMetrics takes the line spacing from the first face. A file that cannot be opened is
 * reported on stderr and left out, so the other methods work with whatever faces did load, even
 * none.
 */
#include "engine/frontend/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

namespace engine {

// faces[i] and preferred[i] describe the same font, so both must grow together.
struct FontLibrary::Faces {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
    std::vector<std::vector<std::pair<char32_t, char32_t>>> preferred;

    ~Faces() {
        for (FT_Face f : faces) FT_Done_Face(f);
        if (library) FT_Done_FreeType(library);
    }
};

// Order matters: the first font that opens supplies the line metrics and is tried first for
// characters outside all ranges. 0x4E00 goes to the third file if it has the glyph, while 0x41 is
// in no range and starts at the first.
std::vector<FontFile> FontLibrary::defaultFontFiles() {
    return {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", {}},
            {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
             {{0x0600, 0x06FF}, {0x0750, 0x077F}, {0x08A0, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}}},
            {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
             {{0x2E80, 0x2FDF}, {0x3000, 0x303F}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF},
              {0xFF00, 0xFFEF}}}};
}

FontLibrary::FontLibrary(const std::vector<FontFile>& files) : faces_(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces_->library) != 0) {
        std::fprintf(stderr, "frontend: FreeType could not start; texts stay empty\n");
        faces_->library = nullptr;
        return;
    }
    for (const FontFile& file : files) {
        FT_Face face = nullptr;
        if (FT_New_Face(faces_->library, file.path.c_str(), 0, &face) != 0) {
            std::fprintf(stderr, "frontend: font %s is missing; its scripts fall back\n", file.path.c_str());
            continue;
        }
        faces_->faces.push_back(face);
        faces_->preferred.push_back(file.preferredRanges);
    }
}

FontLibrary::~FontLibrary() = default;

int FontLibrary::faceCount() const { return static_cast<int>(faces_->faces.size()); }

// The first pass asks only faces that claim the character's range; the second asks every face in
// order.
GlyphId FontLibrary::find(char32_t codePoint) const {
    for (std::size_t i = 0; i < faces_->faces.size(); ++i)
        for (const auto& [first, last] : faces_->preferred[i])
            if (codePoint >= first && codePoint <= last)
                if (const FT_UInt g = FT_Get_Char_Index(faces_->faces[i], codePoint); g != 0)
                    return {static_cast<int>(i), g};
    for (std::size_t i = 0; i < faces_->faces.size(); ++i)
        if (const FT_UInt g = FT_Get_Char_Index(faces_->faces[i], codePoint); g != 0)
            return {static_cast<int>(i), g};
    // Glyph 0 is the font's missing-glyph picture. With no faces loaded, render rejects face 0 and
    // returns an empty bitmap.
    return {0, 0};
}

bool FontLibrary::hasGlyph(char32_t codePoint) const { return find(codePoint).glyph != 0; }

GlyphBitmap FontLibrary::render(GlyphId id, int pixelSize) const {
    GlyphBitmap out;
    if (id.face < 0 || id.face >= faceCount()) return out;
    FT_Face face = faces_->faces[static_cast<std::size_t>(id.face)];
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return out;
    if (FT_Load_Glyph(face, id.glyph, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0) return out;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // FreeType counts advances in 1/64 pixel, so 640 means 10 pixels.
    out.advance = static_cast<float>(slot->advance.x) / 64.f;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return out;  // outlines only; anything else draws as space
    out.alpha.resize(static_cast<std::size_t>(out.width) * out.height);
    // Source rows can be padded, so they are stepped by pitch; the copy is packed tightly.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.alpha[static_cast<std::size_t>(y) * out.width + x] = bm.buffer[y * bm.pitch + x];
    return out;
}

LineMetrics FontLibrary::lineMetrics(int pixelSize) const {
    if (faces_->faces.empty()) return {0.8f * pixelSize, -0.2f * pixelSize, 1.2f * pixelSize};
    FT_Face face = faces_->faces.front();
    // Face metrics are in font units: 1600 units of a 2048 unit em at 64 pixels give 50.
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(face->units_per_EM);
    return {face->ascender * scale, face->descender * scale, face->height * scale};
}

}  // namespace engine
