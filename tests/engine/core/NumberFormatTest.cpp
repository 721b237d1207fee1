/*
 * Checks how numbers turn into text, using tables of values with their expected strings, for both
 * the shortest default form and explicit format patterns. The last test changes the locale of the
 * whole process, preferring one with a decimal comma, and sets it to C again at the end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>

#include "engine/core/NumberFormat.h"

using engine::NumberFormat;

namespace {

TEST(NumberFormatTest, DefaultTextIsTheShortestThatReadsBack) {
    // Plain decimals hold down to 0.0001; 0.00001 switches to an exponent of at least two digits.
    // Negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {
        {2.5f, "2.5"},       {3.f, "3"},          {0.f, "0"},        {-0.f, "0"},
        {0.1f, "0.1"},       {44.8f, "44.8"},     {-12.3f, "-12.3"}, {1234567.f, "1234567"},
        {0.0001f, "0.0001"}, {0.00001f, "1E-05"}, {1e20f, "1E+20"},  {-2.5e-7f, "-2.5E-07"},
        {100.f, "100"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberFormat::toText(value), text) << value;
    EXPECT_EQ(NumberFormat::toText(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(NumberFormat::toText(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(NumberFormat::toText(-42), "-42");
    // The magnitude of this value does not fit in an int64, so negating it before printing would
    // overflow.
    EXPECT_EQ(NumberFormat::toText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(NumberFormatTest, FormatsRoundHalvesAwayFromZero) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // A negative value that rounds to zero drops its sign, as -0.04 does. 2.25 is an exact half
    // and rounds up to 2.3, but 1.005 is stored slightly below its half and gives 1.00.
    const Case cases[] = {
        {2.5, "0", "3"},       {-2.5, "0", "-3"},         {2.4999, "0", "2"},   {-0.4, "0", "0"},
        {5, "00", "05"},       {123, "00", "123"},        {0, "00", "00"},      {59.6, "00", "60"},
        {2.25, "F1", "2.3"},   {2.0, "F1", "2.0"},        {9.96, "F1", "10.0"}, {-0.04, "F1", "0.0"},
        {1.005, "F2", "1.00"}, {3.14159, "F", "3.14"},    {7, "D2", "07"},      {1.5, "0.##", "1.5"},
        {1.0, "0.##", "1"},    {12.345, "0.00", "12.35"}, {5, "0s", "5s"},      {0.5, "#", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFormat::format(c.value, c.format), c.text) << c.value << " " << c.format;
    // Floats round on their own value: 0.35f lies just below 0.35.
    EXPECT_EQ(NumberFormat::format(0.35f, "F1"), "0.3");
    EXPECT_EQ(NumberFormat::format(7, "00"), "07");
    // The minus sign does not count towards the two padded digits.
    EXPECT_EQ(NumberFormat::format(-7, "00"), "-07");
    EXPECT_EQ(NumberFormat::format(2.5f, ""), "2.5");
}

TEST(NumberFormatTest, TheSystemLocaleChangesNothing) {
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!german) german = std::setlocale(LC_ALL, "C.UTF-8");
    EXPECT_EQ(NumberFormat::format(2.25, "F1"), "2.3");
    EXPECT_EQ(NumberFormat::toText(1234.5f), "1234.5");
    std::setlocale(LC_ALL, "C");
}

}  // namespace
