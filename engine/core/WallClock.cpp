/*
 * Turns a system-clock time into UTC calendar fields and prints them to the second, whatever the
 * local time zone.
 */
#include "engine/core/WallClock.h"

#include <ctime>
#include <string>

namespace engine {

std::string WallClock::stamp(TimePoint time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    ::gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &parts);
    return text;
}

}  // namespace engine
