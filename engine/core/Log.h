#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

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
    // Echoes each entry of `lowest` level and above to stderr as it is added.
    void setEcho(bool echo, LogLevel lowest = LogLevel::Info) {
        echo_ = echo;
        echoFrom_ = lowest;
    }

private:
    std::vector<Entry> entries_;
    bool echo_ = false;
    LogLevel echoFrom_ = LogLevel::Info;
};

}  // namespace engine
