/*
 * Follows text from UTF-8 decoding through font fallback and line breaking to drawn pixels. The
 * TextDrawingTest cases draw labels through the shared fixture and measure their ink. The
 * TextLayoutTest cases call the layout directly with their own fonts and atlas and inspect line
 * counts and glyph quads, without drawing. The decoder has a test of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OffscreenFixture.h"
#include "engine/frontend/TextLayout.h"
#include "engine/frontend/Utf8.h"

namespace engine::testing {
namespace {

using TextDrawingTest = OffscreenFixture;

// "مرحبا" as the app hands it over: presentation forms, already in visual order.
const char* const arabic = "\uFEFA\uFEE0\uFEB3 \uFE8E\uFE92\uFEA3\uFEAE\uFEE3";
const char* const chinese = "\u4F60\u597D\u4E16\u754C";

UiLabelDraw label(std::string text, ScreenRect rect, TextAlignment alignment = TextAlignment::Center,
                  float fontSize = 32) {
    UiLabelDraw l;
    l.rect = rect;
    l.text = std::move(text);
    l.style.fontSize = fontSize;
    l.style.alignment = alignment;
    return l;
}

// Uses the fixture's static functions, so it can stand outside a test body, but it works only
// while a suite using the fixture is set up.
InkBox drawLabel(const UiLabelDraw& l) {
    DrawList list = OffscreenFixture::blackScreen();
    list.ui.push_back(l);
    return findInk(OffscreenFixture::draw(list));
}

TEST_F(TextDrawingTest, LabelInkStaysInItsRectangleAtTheAlignedSide) {
    const ScreenRect rect{20, 200, 230, 120};
    struct Case {
        TextAlignment alignment;
        int column, row;  // 0 left/bottom, 1 middle, 2 right/top
    } cases[] = {{TextAlignment::TopLeft, 0, 2},    {TextAlignment::Top, 1, 2},    {TextAlignment::TopRight, 2, 2},
                 {TextAlignment::Left, 0, 1},       {TextAlignment::Center, 1, 1}, {TextAlignment::Right, 2, 1},
                 {TextAlignment::BottomLeft, 0, 0}, {TextAlignment::Bottom, 1, 0}, {TextAlignment::BottomRight, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        const InkBox ink = drawLabel(label("Muddle", rect, c.alignment, 28));
        ASSERT_GT(ink.count, 100);
        EXPECT_GE(ink.minX, rect.x);
        EXPECT_LE(ink.maxX, rect.x + rect.width);
        EXPECT_GE(ink.minY, rect.y);
        EXPECT_LE(ink.maxY, rect.y + rect.height);
        // Measured from the rectangle's corner, the ink's middle is sorted into thirds, about 76
        // pixels wide and 40 high. A middle at cx = 115 gives 115 / 76.7 = 1.5, column 1. The text
        // must stay smaller than two thirds of the rectangle, or even flush text would have its
        // middle outside the outer third.
        const float cx = (ink.minX + ink.maxX) / 2.f - rect.x, cy = (ink.minY + ink.maxY) / 2.f - rect.y;
        EXPECT_EQ(static_cast<int>(cx / (rect.width / 3)), c.column);
        EXPECT_EQ(static_cast<int>(cy / (rect.height / 3)), c.row);
    }
}

TEST_F(TextDrawingTest, LabelTakesItsColour) {
    UiLabelDraw l = label("MMMM", {20, 200, 230, 120});
    l.style.color = Color::green();
    DrawList list = blackScreen();
    list.ui.push_back(l);
    const PixelImage image = draw(list);
    int green = 0, other = 0;
    for (int y = 200; y < 320; ++y)
        for (int x = 20; x < 250; ++x) {
            // Only pixels with green above 128 count, so the dim edges of letters are ignored.
            // White ink would land in other, and ink without green would leave the green count too
            // low.
            const Rgba8 c = image.atScreen(x, y);
            (c.g > 128 && c.r < 10 && c.b < 10 ? green : other) += c.g > 128 ? 1 : 0;
        }
    EXPECT_GT(green, 100);
    EXPECT_EQ(other, 0);
}

TEST_F(TextDrawingTest, ArabicAndChineseCodePointsComeFromFallbackFaces) {
    const FontLibrary& fonts = renderer().fonts();
    ASSERT_EQ(fonts.faceCount(), 3) << "the Debian fonts are installed by scripts/setup";
    for (const char* text : {arabic, chinese, "Hello"}) {
        for (const char32_t cp : decodeUtf8(text)) {
            if (cp == U' ') continue;
            EXPECT_TRUE(fonts.hasGlyph(cp)) << std::hex << static_cast<unsigned>(cp);
        }
    }
    // These numbers depend on the order of the faces in the library: Latin is found in the first,
    // the Arabic form in the second, the Chinese sign in the third.
    EXPECT_EQ(fonts.find(U'A').face, 0);
    EXPECT_EQ(fonts.find(U'\uFEE3').face, 1);
    EXPECT_EQ(fonts.find(U'\u4F60').face, 2);
}

// The same number of code points that no font has: each draws the first font's box.
std::string boxesLike(const char* text) {
    std::string out;
    // Spaces are kept so that the boxes fall into the same words as the real text.
    for (const char32_t cp : decodeUtf8(text)) out += cp == U' ' ? " " : "\uE000";
    return out;
}

// Pixels inked in one picture and not in the other, over those inked in either.
double inkDifference(const PixelImage& a, const PixelImage& b) {
    // Both pictures must have the same size, since a's bounds are used to read b. If 400 pixels
    // are inked in either and 300 of them in just one, the result is 0.75. Two blank pictures give
    // 0 instead of a division by zero.
    int either = 0, differ = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const bool ia = a.at(x, y).r > 64, ib = b.at(x, y).r > 64;
            either += ia || ib;
            differ += ia != ib;
        }
    return either ? static_cast<double>(differ) / either : 0;
}

TEST_F(TextDrawingTest, ArabicAndChineseLabelsDrawGlyphsNotBoxes) {
    const ScreenRect rect{10, 200, 250, 100};
    for (const char* text : {arabic, chinese}) {
        SCOPED_TRACE(text);
        DrawList real = blackScreen(), boxes = blackScreen();
        real.ui.push_back(label(text, rect));
        boxes.ui.push_back(label(boxesLike(text), rect));
        const PixelImage drawn = draw(real);
        const InkBox ink = findInk(drawn);
        ASSERT_GT(ink.count, 200);
        EXPECT_GE(ink.minX, rect.x);
        EXPECT_LE(ink.maxX, rect.x + rect.width);
        // If the glyphs were missing, both pictures would show the same boxes and the difference
        // would be near 0.
        EXPECT_GT(inkDifference(drawn, draw(boxes)), 0.5);
    }
}

TEST_F(TextDrawingTest, LineSpacingWidensTheGapBetweenLines) {
    const ScreenRect rect{10, 100, 250, 300};
    UiLabelDraw normal = label("Top\nBottom", rect, TextAlignment::Top, 30);
    UiLabelDraw spaced = normal;
    // The value counts hundredths of the font size: 100 at size 30 moves the second line, and so
    // the lowest ink, down by 30 pixels.
    spaced.style.lineSpacing = 100;  // one more em between baselines
    const InkBox a = drawLabel(normal), b = drawLabel(spaced);
    EXPECT_EQ(a.maxY, b.maxY);  // the first line stays at the top
    EXPECT_NEAR(a.minY - b.minY, 30, 2);
}

TEST_F(TextDrawingTest, TightLineSpacingNeverDrawsLinesOverEachOther) {
    const ScreenRect rect{10, 100, 250, 300};
    UiLabelDraw normal = label("Top\nBottom", rect, TextAlignment::Top, 30);
    UiLabelDraw tight = normal, squeezed = normal;
    tight.style.lineSpacing = -10;
    squeezed.style.lineSpacing = -100;  // would put both lines on one baseline
    const InkBox a = drawLabel(normal), b = drawLabel(tight), c = drawLabel(squeezed);
    // Here -10 at size 30 is -3 pixels: the second line moves up, so its minY is larger and the
    // difference negative.
    EXPECT_NEAR(a.minY - b.minY, -3, 1);  // a little tighter is honoured
    const int normalHeight = a.maxY - a.minY, squeezedHeight = c.maxY - c.minY;
    EXPECT_LT(squeezedHeight, normalHeight);
    EXPECT_GT(squeezedHeight, normalHeight - 7);  // at most 0.15 of the line height closer
}

TEST_F(TextDrawingTest, ThreeDTextFacesTheCameraUnmirrored) {
    DrawList list = blackScreen();
    list.camera = frontCamera(list);
    Text3DDraw text;
    // An L has no symmetry, so a mirrored or upside-down one moves ink into the top right quarter.
    text.text = "L";
    text.boxSize = {2, 2};
    text.style.fontSize = 2;
    text.style.alignment = TextAlignment::Center;
    list.texts.push_back(text);
    const PixelImage image = draw(list);
    const InkBox ink = findInk(image);
    ASSERT_GT(ink.count, 100);
    // An L has its foot on the right of its stem: more ink in the bottom right than the top right.
    int bottomRight = 0, topRight = 0;
    const int midX = (ink.minX + ink.maxX) / 2, midY = (ink.minY + ink.maxY) / 2;
    for (int y = ink.minY; y <= ink.maxY; ++y)
        for (int x = midX + 1; x <= ink.maxX; ++x)
            if (image.atScreen(x, y).r > 64) (y < midY ? bottomRight : topRight)++;
    // The added 1 matters when the top right is empty: the foot must then still have at least two
    // pixels.
    EXPECT_GT(bottomRight, 4 * topRight + 1);
}

TEST(TextLayoutTest, BreaksLinesAtNewlinesSpacesAndBetweenChineseSigns) {
    const FontLibrary fonts;
    GlyphAtlas atlas(512);
    TextStyle style;
    style.fontSize = 20;
    // Where the breaks are certain, both limits are equal. The long word has 11 letters, so 11
    // lines means one letter on each. Chinese signs are about 20 wide at this size: two fit into
    // 45, a third does not, so four take two lines. Empty text still counts as one line.
    struct Case {
        const char* text;
        float width;
        int minLines, maxLines;
    } cases[] = {{"one two three", 1000, 1, 1},
                 {"one two three", 60, 3, 3},
                 {"one\ntwo", 1000, 2, 2},
                 {"onetwothree", 30, 3, 11},  // no space: cut where it overflows
                 {"\u4F60\u597D\u4E16\u754C", 45, 2, 2},
                 {"", 100, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const int lines = TextLayout::layout(c.text, style, c.width, 100, 20, fonts, atlas).lineCount;
        EXPECT_GE(lines, c.minLines);
        EXPECT_LE(lines, c.maxLines);
    }
    style.wrap = false;
    // The same text and width took three lines with wrapping on.
    EXPECT_EQ(TextLayout::layout("one two three", style, 60, 100, 20, fonts, atlas).lineCount, 1);
}

// The quads of each line, top line first.
std::vector<std::size_t> glyphsPerLine(const TextBlock& block) {
    std::vector<float> tops;
    std::vector<std::size_t> counts;
    for (const GlyphQuad& q : block.quads) {
        // A glyph joins the first line whose recorded top is within 8 units of its own, otherwise
        // it starts a new one. This suits font size 20; much larger text could split one line, and
        // much smaller text could merge two.
        const float baseline = q.y1;  // glyph tops differ a little; lines are far apart
        std::size_t i = 0;
        while (i < tops.size() && std::abs(tops[i] - baseline) > 8) ++i;
        if (i == tops.size()) tops.push_back(baseline), counts.push_back(0);
        ++counts[i];
    }
    // Indices are sorted instead of the tops, so each count stays with its line. With y pointing
    // up, the highest top comes first: tops {50, 80} with counts {3, 4} give {4, 3}.
    std::vector<std::size_t> order(tops.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return tops[a] > tops[b]; });
    std::vector<std::size_t> out;
    for (const std::size_t i : order) out.push_back(counts[i]);
    return out;
}

// Takes the right edge of the rightmost quad, which is the width only for text laid out from x =
// 0. A block without quads gives 0.
float inkWidth(const TextBlock& block) {
    float w = 0;
    for (const GlyphQuad& q : block.quads) w = std::max(w, q.x1);
    return w;
}

TEST(TextLayoutTest, WrappedArabicKeepsItsFirstWordsOnTheFirstLine) {
    const FontLibrary fonts;
    GlyphAtlas atlas(512);
    // Words of four, two and one letters, as shown on the screen (left to right). Arabic reads
    // them from the right, so its first line holds the last two; Latin's holds the first one.
    struct Case {
        const char* letter;
        // Letters on each line, top line first. Spaces add no quad, so the words of two and one
        // letters count as 3.
        std::vector<std::size_t> lines;
    } cases[] = {{"\uFEB1", {3, 4}}, {"m", {4, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        const auto word = [&](int n) {
            std::string w;
            for (int i = 0; i < n; ++i) w += c.letter;
            return w;
        };
        TextStyle style;
        style.fontSize = 20;
        // Wrapping is off while measuring, so that each width is that of one unbroken line.
        style.wrap = false;
        const auto width = [&](const std::string& text) {
            return inkWidth(TextLayout::layout(text, style, 1000, 100, 20, fonts, atlas));
        };
        // The box just holds the wider of the two expected lines, with 2 units to spare for
        // rounding.
        const float box = std::max({width(word(4)), width(word(2) + " " + word(1))}) + 2;
        // Makes sure the first two words cannot share a line, otherwise the Latin case would break
        // after six letters.
        ASSERT_GT(width(word(4) + " " + word(2)), box);
        style.wrap = true;
        const std::string shown = word(4) + " " + word(2) + " " + word(1);
        EXPECT_EQ(glyphsPerLine(TextLayout::layout(shown, style, box, 100, 20, fonts, atlas)), c.lines);
    }
}

TEST(TextLayoutTest, FullAtlasStartsAfreshInsteadOfDroppingGlyphs) {
    const FontLibrary fonts;
    GlyphAtlas atlas(64);  // room for a handful of glyphs at this size
    TextStyle style;
    style.fontSize = 24;
    const TextBlock first = TextLayout::layout("ABCDEFGH", style, 1000, 100, 24, fonts, atlas);
    // Eight new letters no longer fit beside the first eight, yet each must still get a quad.
    const TextBlock second = TextLayout::layout("IJKLMNOP", style, 1000, 100, 24, fonts, atlas);
    EXPECT_EQ(first.quads.size(), 8u);
    EXPECT_EQ(second.quads.size(), 8u);
}

TEST(Utf8Test, DecodesAndReplacesBrokenBytes) {
    // One, two, three and four byte sequences in a row.
    EXPECT_EQ(decodeUtf8("a\u00E9\u4F60\U0001F600"), U"a\u00E9\u4F60\U0001F600");
    EXPECT_EQ(decodeUtf8("a\xC3"), U"a\uFFFD");
    // The literal is split because b is a hex digit and would otherwise become part of the escape.
    EXPECT_EQ(decodeUtf8("\xFF" "b"), U"\uFFFDb");
    // E4 announces three bytes, but 41 cannot continue it. Only the E4 is replaced, and the A is
    // decoded on its own.
    EXPECT_EQ(decodeUtf8("\xE4\x41"), U"\uFFFDA");
}

}  // namespace
}  // namespace engine::testing
