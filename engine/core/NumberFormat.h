#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Numbers as the games show them, the same on every device whatever its locale (always a "."
// and never a group separator).
//
// Formats:
// - "" : the default text, the shortest that reads back as the same value: 2.5 -> "2.5", 3 -> "3",
//   0.1f -> "0.1"; from 1e15 up or below 1e-4 in scientific form ("1E+20", "1E-06").
// - "F" or "Fn": n decimals (2 when n is left out): 2.25 "F1" -> "2.3".
// - "D" or "Dn": a whole number with at least n digits: 7 "D2" -> "07".
// - a picture of "0", "#" and ".": a "0" before the point is a digit that is always shown, the
//   number of "0"s and "#"s after it the decimals ("#" ones drop trailing zeros): 5 "00" -> "05",
//   2.5 "0" -> "3", 1.5 "0.##" -> "1.5". Other characters are copied as they stand.
// Rounding is to the nearest, halves away from zero, on the value's exact decimal expansion; a
// result that is all zeros has no minus sign. NaN and infinities read "NaN", "Infinity", "-Infinity".
class NumberFormat {
public:
    static std::string toText(float value);
    static std::string toText(double value);
    static std::string toText(std::int64_t value) { return format(value, ""); }
    static std::string toText(int value) { return format(static_cast<std::int64_t>(value), ""); }

    static std::string format(float value, std::string_view format);
    static std::string format(double value, std::string_view format);
    static std::string format(std::int64_t value, std::string_view format);
    static std::string format(int value, std::string_view format) {
        return NumberFormat::format(static_cast<std::int64_t>(value), format);
    }
};

}  // namespace engine
