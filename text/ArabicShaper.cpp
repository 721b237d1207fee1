/*
 * Takes UTF-8 text through code points and back: prepare drops marks and swaps digits over the
 * whole text, then shape cuts it at line feeds and hands each line to shapeLine, which runs
 * FriBidi. Marks go first, so that joining works on the letters that will really be drawn.
 */
#include "text/ArabicShaper.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "text/Utf8.h"

namespace text {

namespace {

// Covers the combining marks of the Arabic block. The gaps are deliberate: U+06DD, U+06DE, U+06E5,
// U+06E6 and U+06E9 are signs or letters in their own right and stay in the text.
bool isVowelMark(char32_t c) {
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 || c == 0x06E8 ||
           (c >= 0x06EA && c <= 0x06ED);
}

std::u32string prepare(std::u32string_view line, const ArabicShaper::Options& options) {
    std::u32string out;
    out.reserve(line.size());
    for (char32_t c : line) {
        if (options.dropVowelMarks && isVowelMark(c)) continue;
        // The offset from '0' carries over: '7' becomes 0x0660 + 7 = U+0667.
        if (options.arabicIndicDigits && c >= U'0' && c <= U'9') c = 0x0660 + (c - U'0');
        out.push_back(c);
    }
    return out;
}

// One line, no line breaks: bidi levels, Arabic joining and ligatures, then visual order.
std::u32string shapeLine(std::u32string line) {
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    if (length == 0) return line;
    std::vector<FriBidiChar> chars(line.begin(), line.end());
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    std::vector<FriBidiArabicProp> joining(chars.size());

    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    // Neutral, so the first strongly directional character decides. FriBidi writes the resolved
    // direction back here, and the reordering below needs that result.
    FriBidiParType baseDirection = FRIBIDI_PAR_ON;
    // Zero means failure. FriBidi works on the copy in chars, so the untouched logical line can be
    // returned here and after the reordering.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &baseDirection, levels.data()) == 0)
        return line;

    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    fribidi_get_joining_types(chars.data(), length, joining.data());
    // Joining looks at logical neighbours, so it and the shaping must come before the reordering.
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(flags, levels.data(), length, joining.data(), chars.data());
    if (fribidi_reorder_line(flags, types.data(), length, 0, baseDirection, levels.data(), chars.data(), nullptr) == 0)
        return line;

    // A ligature takes the place of its first letter and leaves a filler where the second was.
    std::u32string out;
    out.reserve(chars.size());
    for (FriBidiChar c : chars)
        if (c != FRIBIDI_CHAR_FILL) out.push_back(static_cast<char32_t>(c));
    return out;
}

}  // namespace

std::string ArabicShaper::shape(std::string_view logical, const Options& options) {
    const std::u32string prepared = prepare(decodeUtf8(logical), options);
    std::u32string out;
    out.reserve(prepared.size());
    std::size_t lineStart = 0;
    while (true) {
        // On the last line find returns npos, which min turns into the size. For "a\n" the second
        // round has lineStart 2, equal to the size, and shapes an empty line, so the trailing
        // break survives.
        const std::size_t lineEnd = std::min(prepared.find(U'\n', lineStart), prepared.size());
        out += shapeLine(prepared.substr(lineStart, lineEnd - lineStart));
        if (lineEnd == prepared.size()) break;
        out.push_back(U'\n');
        lineStart = lineEnd + 1;
    }
    return encodeUtf8(out);
}

}  // namespace text
