#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

using engine::Log;
using engine::LogLevel;

namespace {

// A line repeated all through a long session: the log keeps the latest lines, oldest first, and
// counts them all, so what a run has just logged can still be looked for.
TEST(LogTest, KeepsTheLatestLinesAndCountsEveryOne) {
    Log log;
    log.warning("first");
    const std::size_t logged = 3 * Log::kKeptLines;
    for (std::size_t i = 1; i < logged; ++i) log.info("line " + std::to_string(i));

    EXPECT_EQ(log.count(), logged);
    ASSERT_EQ(log.entries().size(), Log::kKeptLines);
    EXPECT_FALSE(log.contains("first"));
    EXPECT_EQ(log.entries().front().message, "line " + std::to_string(logged - Log::kKeptLines));
    EXPECT_EQ(log.entries().back().message, "line " + std::to_string(logged - 1));
    EXPECT_TRUE(log.contains("line " + std::to_string(logged - 1), LogLevel::Info));

    log.clear();
    EXPECT_EQ(log.count(), 0u);
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace
