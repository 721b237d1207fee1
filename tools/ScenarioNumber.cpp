#include "tools/ScenarioNumber.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// std::stod skips leading blanks and reads "inf", "nan" and hexadecimal floats; a scenario
// number is plain decimal text and nothing else.
bool plainDecimal(const std::string& word) {
    if (word.empty()) return false;
    for (const char c : word)
        if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
            return false;
    return true;
}

double finite(const std::string& word, const std::string& what) {
    std::size_t used = 0;
    double value = 0;
    if (plainDecimal(word)) {
        try {
            value = std::stod(word, &used);
        } catch (const std::exception&) {
            used = 0;  // out of range reads as no number at all
        }
    }
    if (used != word.size() || used == 0 || !std::isfinite(value))
        throw std::invalid_argument(what + " must be a number: " + word);
    return value;
}

}  // namespace

double ScenarioNumber::real(const std::string& word, const std::string& what) {
    const double value = finite(word, what);
    // Positions, values and scales end up as floats: beyond their range a cast is undefined.
    if (std::fabs(value) > std::numeric_limits<float>::max())
        throw std::invalid_argument(what + " is too large: " + word);
    return value;
}

int ScenarioNumber::whole(const std::string& word, const std::string& what, int lowest, int highest) {
    const double value = finite(word, what);
    if (value != std::floor(value) || value < lowest || value > highest)
        throw std::invalid_argument(what + " must be a whole number from " + std::to_string(lowest) + " to " +
                                    std::to_string(highest) + ": " + word);
    return static_cast<int>(value);
}

double ScenarioNumber::seconds(const std::string& word, const std::string& what) {
    const double value = finite(word, what);
    if (value < 0 || value > kMaxSeconds)
        throw std::invalid_argument(what + " must be from 0 to " +
                                    std::to_string(static_cast<long long>(kMaxSeconds)) +
                                    " seconds: " + word);
    return value;
}
