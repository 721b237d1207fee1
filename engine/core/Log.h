/*
 * Declares a bounded in-memory message list with a severity per entry; the three shorthand methods
 * all go through add, which is the one place that echoes and trims.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The values index the prefix table in add, so a new level needs a prefix at the same position.
enum class LogLevel { Info, Warning, Error };

// The engine log. Tests read what was logged; the app runner echoes it to stderr.
class Log {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    void info(std::string message) { add(LogLevel::Info, std::move(message)); }
    void warning(std::string message) { add(LogLevel::Warning, std::move(message)); }
    void error(std::string message) { add(LogLevel::Error, std::move(message)); }
    void add(LogLevel level, std::string message);

    const std::vector<Entry>& entries() const { return entries_; }
    bool contains(std::string_view text, LogLevel level) const;
    bool contains(std::string_view text) const;
    void clear() { entries_.clear(); }
    // Affects later messages only; entries already stored are not printed.
    void setEcho(bool echo) { echo_ = echo; }

private:
    std::vector<Entry> entries_;
    bool echo_ = false;
};

}  // namespace engine
