/*
 * Appends lines to a bounded queue, echoing them first if asked, and searches only those still
 * kept.
 */
#include "engine/core/Log.h"

#include <iostream>

namespace engine {

void Log::add(LogLevel level, std::string message) {
    if (echo_ && level >= echoFrom_) {
        // Indexed by LogLevel's numeric value, so the order must match the enum's.
        static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
        std::cerr << kPrefix[static_cast<int>(level)] << message << '\n';
    }
    if (entries_.size() == kKeptLines) entries_.pop_front();
    // Moves the text away, so the echo has to come before this.
    entries_.push_back({level, std::move(message)});
    ++count_;
}

bool Log::contains(std::string_view text, LogLevel level) const {
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

bool Log::contains(std::string_view text) const {
    // Empty text matches any kept entry; an empty log gives false.
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
