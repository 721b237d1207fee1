#include "zombies/TimeText.h"

#include <climits>
#include <cmath>

namespace {

// Truncation toward zero that stays defined for values beyond an int (a damaged record may hold
// any number).
int wholeSeconds(float seconds) {
    if (std::isnan(seconds)) return 0;
    if (seconds >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (seconds <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(seconds);
}

}  // namespace

std::string minutesAndSecondsText(float seconds) {
    const int whole = wholeSeconds(seconds);
    const int minutes = whole / 60;
    const int rest = whole % 60;
    return std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}
