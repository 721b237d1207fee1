#pragma once

#include <string>
#include <string_view>

namespace text {

// Turns logical-order Arabic (UTF-8) into joined presentation forms in visual order, ready for a
// text renderer that only lays glyphs out left to right. Each line is shaped and reordered on its
// own, so line breaks stay where they are; lines without Arabic come back unchanged (apart from
// the digit option).
class ArabicShaper {
public:
    struct Options {
        // Vowel marks (harakat) sit badly on presentation forms in most fonts; the app drops them.
        bool dropVowelMarks = true;
        // European digits 0-9 become Arabic-Indic digits (U+0660..U+0669).
        bool arabicIndicDigits = true;
    };

    static std::string shape(std::string_view logical) { return shape(logical, Options{}); }
    static std::string shape(std::string_view logical, const Options& options);
};

}  // namespace text
