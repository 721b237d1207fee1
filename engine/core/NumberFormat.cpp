/*
 * Turns numbers into text without consulting the locale. A call with a format first expands the
 * value into exact decimal digits, then formatDecimal reads the format and layout rounds and pads
 * the digit strings. A call without a format takes another path for floating-point values: the
 * shortest digits that read back as the value are rearranged from scientific notation. NaN and
 * infinities are caught before either path, because both work on plain digits.
 */
#include "engine/core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace engine {

namespace {

// A number as decimal digits, exactly.
struct Decimal {
    bool negative = false;
    std::string integer = "0";  // no leading zeros
    std::string fraction;       // no trailing zeros
};

// Expects a finite value, since the text is split as digits around a point.
Decimal exactDecimal(double value) {
    Decimal d;
    d.negative = std::signbit(value);
    // Every finite double has a terminating expansion of at most 1074 decimals.
    std::vector<char> text(1500);
    // The longest result is 309 integer digits, a point and 1080 decimals, 1390 characters, so the
    // buffer is large enough.
    const auto written = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                       std::chars_format::fixed, 1080);
    const std::string digits(text.data(), written.ptr);
    const std::size_t point = digits.find('.');
    d.integer = digits.substr(0, point);
    d.fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    while (!d.fraction.empty() && d.fraction.back() == '0') d.fraction.pop_back();
    return d;
}

Decimal exactDecimal(std::int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Negating in unsigned arithmetic avoids signed overflow for the lowest int64, whose magnitude
    // 9223372036854775808 does not fit in int64.
    const std::uint64_t magnitude =
        d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    d.integer = std::to_string(magnitude);
    return d;
}

// Adds one unit in the last place of a string of digits; true when it carried out of the front.
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    // Every digit was 9 and is now 0. An empty string also ends here, which lets a rounding with
    // no decimals carry straight into the integer part.
    return true;
}

// Rounds to maxFraction decimals, then pads to the two minimums. The minimums never cut digits:
// 123 with minInteger 2 stays "123".
std::string layout(Decimal d, int minInteger, int minFraction, int maxFraction) {
    const auto maxF = static_cast<std::size_t>(maxFraction);
    if (d.fraction.size() > maxF) {
        // The digits are exact, so the first dropped one settles the rounding: 5 or more means at
        // least half. The sign is kept apart, so halves move away from zero.
        const bool roundUp = d.fraction[maxF] >= '5';
        d.fraction.resize(maxF);
        // The carry runs from the fraction into the integer and may need a new front digit: 9.96
        // at one decimal goes from "9" and "9" to "0" and "0", then "10.0".
        if (roundUp && incrementDigits(d.fraction) && incrementDigits(d.integer))
            d.integer.insert(d.integer.begin(), '1');
    }
    // Rounding can leave new trailing zeros: 1.999 with "0.##" becomes 2.00 and is cut to "2".
    while (d.fraction.size() > static_cast<std::size_t>(minFraction) && !d.fraction.empty() &&
           d.fraction.back() == '0')
        d.fraction.pop_back();
    if (d.fraction.size() < static_cast<std::size_t>(minFraction))
        d.fraction.append(minFraction - d.fraction.size(), '0');

    // The integer part may become empty here, so that a picture without a "0" before the point
    // shows 0.5 as ".5".
    const std::size_t firstNonZero = d.integer.find_first_not_of('0');
    d.integer = firstNonZero == std::string::npos ? "" : d.integer.substr(firstNonZero);
    if (d.integer.size() < static_cast<std::size_t>(minInteger))
        d.integer.insert(0, minInteger - d.integer.size(), '0');

    // Tested after rounding, so -0.04 at one decimal gives "0.0" without a sign.
    const bool zero = d.integer.find_first_not_of('0') == std::string::npos &&
                      d.fraction.find_first_not_of('0') == std::string::npos;
    std::string text = d.negative && !zero ? "-" : "";
    text += d.integer;
    // Appended piece by piece: GCC 12 at -O3 misreads `"." + string` as an overlapping copy.
    if (!d.fraction.empty()) {
        text += '.';
        text += d.fraction;
    }
    // Zero under a picture such as "#.##" leaves no digits at all, and still has to show as "0".
    if (text.empty() || text == "-") text.assign(1, '0');
    return text;
}

std::string nonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// The count after a standard format's letter ("F1" -> 1), or `fallback` when there is none.
std::optional<int> precisionOf(std::string_view format, int fallback) {
    if (format.size() == 1) return fallback;
    int count = 0;
    const auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), count);
    // Anything but a complete count from 0 to 99 gives no precision, and formatDecimal then reads
    // the whole format as a picture.
    if (error != std::errc() || end != format.data() + format.size() || count < 0 || count > 99)
        return std::nullopt;
    return count;
}

std::string formatDecimal(const Decimal& d, std::string_view format) {
    if (!format.empty() && (format[0] == 'F' || format[0] == 'f')) {
        if (const auto decimals = precisionOf(format, 2)) return layout(d, 1, *decimals, *decimals);
    }
    if (!format.empty() && (format[0] == 'D' || format[0] == 'd')) {
        if (const auto digits = precisionOf(format, 1)) return layout(d, *digits, 0, 0);
    }
    // A picture of digits: literal text around the first and after the last digit place.
    const std::size_t first = format.find_first_of("0#.");
    // Without a digit place the format is returned as it stands and the number does not appear.
    if (first == std::string_view::npos) return std::string(format);
    const std::size_t last = format.find_last_of("0#.");
    const std::string_view picture = format.substr(first, last - first + 1);
    const std::size_t point = picture.find('.');
    const std::string_view integerPart = picture.substr(0, point);
    const std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view() : picture.substr(point + 1);
    int minInteger = 0;
    // Only "0" raises the minimum. A "#" before the point adds nothing, as layout keeps all
    // significant integer digits anyway.
    for (char c : integerPart) minInteger += c == '0';
    int minFraction = 0;
    int maxFraction = 0;
    for (char c : fractionPart) {
        minFraction += c == '0';
        maxFraction += c == '0' || c == '#';
    }
    return std::string(format.substr(0, first)) + layout(d, minInteger, minFraction, maxFraction) +
           std::string(format.substr(last + 1));
}

// The shortest digits that read back as the value, laid out like the default text of a number.
template <class T>
std::string shortestText(T value) {
    if (!std::isfinite(value)) return nonFinite(value);
    // Negative zero compares equal to 0 as well, so it loses its sign here.
    if (value == 0) return "0";
    char buffer[64];
    // Runs on T itself: widening a float to double first would print the extra digits of its
    // double expansion.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string text(buffer, written.ptr);  // "-1.25e+02"
    const std::size_t e = text.find('e');
    const bool negative = text[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string out = negative ? "-" : "";
    // The value is the first digit, a point and the remaining digits, times ten to the exponent.
    // Exponents from -4 to 14 are written out in full.
    if (exponent >= 15 || exponent < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        // The exponent gets at least two digits: 1e-6 gives "1E-06".
        const int magnitude = std::abs(exponent);
        out +=
            std::string(exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    } else if (exponent < 0) {
        // For 0.00125 the digits are "125" and the exponent is -3, so two zeros follow the point.
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (digits.size() <= static_cast<std::size_t>(exponent) + 1) {
        // A whole number: 1200 has digits "12" and exponent 3, so two zeros fill it up to four
        // digits.
        out += digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        // The point falls inside the digits: "1255" with exponent 2 gives "125.5".
        out += digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
               digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    return out;
}

}  // namespace

std::string NumberFormat::toText(float value) {
    return shortestText(value);
}
std::string NumberFormat::toText(double value) {
    return shortestText(value);
}

std::string NumberFormat::format(float value, std::string_view format) {
    if (format.empty() || !std::isfinite(value)) return toText(value);
    // Widening a float to double is exact, so rounding sees the float's own value.
    return formatDecimal(exactDecimal(static_cast<double>(value)), format);
}

std::string NumberFormat::format(double value, std::string_view format) {
    if (format.empty() || !std::isfinite(value)) return toText(value);
    return formatDecimal(exactDecimal(value), format);
}

std::string NumberFormat::format(std::int64_t value, std::string_view format) {
    if (format.empty()) return layout(exactDecimal(value), 1, 0, 0);
    return formatDecimal(exactDecimal(value), format);
}

}  // namespace engine
