#include "text/ArabicShaper.h"

#include <gtest/gtest.h>

#include "text/Utf8.h"

namespace {

using text::ArabicShaper;

std::u32string shaped(const char* logical, ArabicShaper::Options options = {}) {
    return text::decodeUtf8(ArabicShaper::shape(logical, options));
}

struct ShapingCase {
    const char* name;
    const char* logical;
    std::u32string visual;
};

class KnownWords : public testing::TestWithParam<ShapingCase> {};

TEST_P(KnownWords, BecomeJoinedFormsInVisualOrder) { EXPECT_EQ(shaped(GetParam().logical), GetParam().visual); }

INSTANTIATE_TEST_SUITE_P(
    ArabicShaper, KnownWords,
    testing::Values(
        // seen: initial, lam-alef ligature (final), isolated meem; read right to left
        ShapingCase{"LamAlefLigature", "سلام", U"\uFEE1\uFEFC\uFEB3"},
        // alef with hamza does not join onward, so the saad starts a new joined group
        ShapingCase{"KasraDropped", "أصِب", U"\uFE90\uFEBB\uFE83"},
        // baa initial, teh medial, ain final, joined all through
        ShapingCase{"FullyJoined", "بتع", U"\uFECA\uFE98\uFE91"},
        // the loading screen's text: teh initial, haa medial, meem medial, yeh medial, lam final
        ShapingCase{"TrailingDotsGoLeft", "تحميل...", U"...\uFEDE\uFEF4\uFEE4\uFEA4\uFE97"},
        // trailing spaces belong to the line's right-to-left run and so come first visually
        ShapingCase{"TrailingSpacesGoLeft", "يد  ", U"  \uFEAA\uFEF3"},
        // digits keep their left-to-right order inside the reversed line
        ShapingCase{"ArabicIndicDigits", "عام 2025", U"\u0662\u0660\u0662\u0665 \uFEE1\uFE8E\uFECB"}),
    [](const testing::TestParamInfo<ShapingCase>& info) { return std::string(info.param.name); });

TEST(ArabicShaper, ShapesEachLineOnItsOwn) {
    EXPECT_EQ(shaped("سلام\nبتع"), U"\uFEE1\uFEFC\uFEB3\n\uFECA\uFE98\uFE91");
    EXPECT_EQ(shaped("سلام\n"), U"\uFEE1\uFEFC\uFEB3\n");
    EXPECT_EQ(shaped(""), U"");
}

TEST(ArabicShaper, LeavesLatinLinesAloneAndPlacesLatinInsideArabic) {
    EXPECT_EQ(ArabicShaper::shape("Oren Hale\nسلام"), "Oren Hale\n" + text::encodeUtf8(U"\uFEE1\uFEFC\uFEB3"));
    EXPECT_EQ(shaped("سلام Oren"), U"Oren \uFEE1\uFEFC\uFEB3");
}

TEST(ArabicShaper, OptionsKeepVowelMarksAndEuropeanDigits) {
    const ArabicShaper::Options keepAll{.dropVowelMarks = false, .arabicIndicDigits = false};
    EXPECT_EQ(shaped("عام 2025", keepAll), U"2025 \uFEE1\uFE8E\uFECB");
    // the kasra stays, right after the letter it belongs to
    EXPECT_EQ(shaped("أصِب", keepAll), U"\uFE90\uFEBB\u0650\uFE83");
    EXPECT_EQ(ArabicShaper::shape("Score 25", keepAll), "Score 25");
}

TEST(ArabicShaper, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(shaped("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(shaped("\xFF" "b"), U"\uFFFDb");
}

}  // namespace
