#pragma once

#include <chrono>

namespace engine {

// Holds the window's frames to the app's target frame rate (30 on the loading screen, 35 in the
// main scene). A late frame does not make the next ones hurry to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The frame length for a target rate; a rate of 0 or less means the desktop's usual 60.
    static Clock::duration period(int targetFrameRate);

    // The time the next frame should start, given the one this frame started at and now.
    static Clock::time_point nextFrameStart(Clock::time_point frameStart, Clock::time_point now,
                                            int targetFrameRate);

    // Sleeps until the next frame is due and returns the seconds since the previous call.
    double wait(int targetFrameRate);

private:
    Clock::time_point frameStart_ = Clock::now();
    Clock::time_point lastReturn_ = frameStart_;
};

}  // namespace engine
