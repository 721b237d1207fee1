#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

// The values index the prefix table in add, so a new level needs a prefix at the same position.
enum class LogLevel { Info, Warning, Error };

// The engine log. Tests and scenarios read what was logged; the app runner echoes it to stderr.
// It keeps the latest kKeptLines lines, so a line that comes again and again in a long session
// takes no more memory after hours than after minutes, and counts every line.
class Log {
public:
    static constexpr std::size_t kKeptLines = 1000;

    struct Entry {
        LogLevel level;
        std::string message;
    };

    void info(std::string message) { add(LogLevel::Info, std::move(message)); }
    void warning(std::string message) { add(LogLevel::Warning, std::move(message)); }
    void error(std::string message) { add(LogLevel::Error, std::move(message)); }
    void add(LogLevel level, std::string message);

    // The kept lines, oldest first.
    const std::deque<Entry>& entries() const { return entries_; }
    // Every line logged since the start or the last clear, kept or not.
    std::size_t count() const { return count_; }
    bool contains(std::string_view text, LogLevel level) const;
    bool contains(std::string_view text) const;
    void clear() {
        entries_.clear();
        count_ = 0;
    }
    // Echoes each entry of `lowest` level and above to stderr as it is added.
    void setEcho(bool echo, LogLevel lowest = LogLevel::Info) {
        echo_ = echo;
        echoFrom_ = lowest;
    }

private:
    std::deque<Entry> entries_;
    std::size_t count_ = 0;
    bool echo_ = false;
    LogLevel echoFrom_ = LogLevel::Info;
};

}  // namespace engine
