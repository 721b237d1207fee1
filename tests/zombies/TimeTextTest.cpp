/*
 * Checks that seconds become minutes and two-digit seconds with the fraction dropped: 125.99 gives
 * 2:05, and 3725 gives 62:05.
 */
#include <gtest/gtest.h>

#include <limits>

#include "zombies/TimeText.h"

namespace {

TEST(TimeTextTest, WholeMinutesAndTwoDigitSecondsWithoutAnHourField) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{65.4f, "1:05"}, {9.5f, "0:09"}, {59.9f, "0:59"}, {60, "1:00"},
                 {600, "10:00"},  {0, "0:00"},    {3725, "62:05"}, {125.99f, "2:05"}};
    for (const auto& c : cases) EXPECT_EQ(minutesAndSecondsText(c.seconds), c.text) << c.seconds;
}

TEST(TimeTextTest, NumbersBeyondAnyRunStayReadable) {
    // Values beyond the integer range share one capped text, and NaN reads as zero.
    EXPECT_EQ(minutesAndSecondsText(1e30f), minutesAndSecondsText(2147483647.f));
    EXPECT_EQ(minutesAndSecondsText(std::numeric_limits<float>::quiet_NaN()), "0:00");
}

}  // namespace
