/*
 * Rewrites the plain text of a number character by character, so rounding and the number of
 * decimals stay those of NumberFormat. Digits change only in Arabic; in the comma languages just
 * the point does.
 */
#include "localization/LocalNumberFormat.h"

#include <array>

#include "engine/core/NumberFormat.h"

namespace {

// Names are compared exactly, case included, so "french" gives false and keeps the point.
bool writesDecimalComma(std::string_view language) {
    constexpr std::array<std::string_view, 4> kCommaLanguages = {"Spanish", "Portuguese", "Dutch", "French"};
    for (std::string_view comma : kCommaLanguages)
        if (language == comma) return true;
    return false;
}

// U+0660..U+0669 and the Arabic decimal separator U+066B, in UTF-8.
constexpr std::array<const char*, 10> kArabicIndicDigits = {"٠", "١", "٢", "٣", "٤", "٥", "٦", "٧", "٨", "٩"};
// A text and not a char, since the sign takes two bytes in UTF-8.
constexpr const char* kArabicDecimalSeparator = "٫";

}  // namespace

std::string LocalNumberFormat::toText(float value, std::string_view language) {
    const std::string plain = engine::NumberFormat::toText(value);
    std::string out;
    // A minus sign matches no special case and is copied as it is: -2.5 in Dutch becomes -2,5.
    for (const char c : plain) {
        if (language == "Arabic" && c >= '0' && c <= '9')
            out += kArabicIndicDigits[static_cast<std::size_t>(c - '0')];
        else if (c == '.' && language == "Arabic")
            out += kArabicDecimalSeparator;
        else if (c == '.' && writesDecimalComma(language))
            out += ',';
        else
            out += c;
    }
    return out;
}
