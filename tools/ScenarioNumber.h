#pragma once

#include <string>

// The numbers a scenario line holds, read strictly: the whole word must be the number, and a
// number a command cannot use (a count out of range, a fraction of a frame, an endless time)
// is an error naming what it was for, instead of a cast that wraps or never returns.
class ScenarioNumber {
public:
    // The most frames one command may run; a count of seconds may last as long.
    static constexpr int kMaxFrames = 2147483647;
    static constexpr double kMaxSeconds = kMaxFrames / 35.0;

    // Any finite number within the range of a float.
    static double real(const std::string& word, const std::string& what);
    // A whole number in [lowest, highest].
    static int whole(const std::string& word, const std::string& what, int lowest, int highest);
    // A duration in seconds in [0, kMaxSeconds].
    static double seconds(const std::string& word, const std::string& what);
};
