/*
 * Spaces frames by sleeping until one period after the last planned start, and reports the real
 * time between returns of wait().
 */
#include "engine/frontend/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::Clock::duration FramePacer::period(int targetFrameRate) {
    const int fps = targetFrameRate > 0 ? targetFrameRate : 60;
    // The cast drops fractions of a clock tick.
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
}

FramePacer::Clock::time_point FramePacer::nextFrameStart(Clock::time_point frameStart, Clock::time_point now,
                                                         int targetFrameRate) {
    const Clock::time_point due = frameStart + period(targetFrameRate);
    // At 50 frames a second, a frame begun at 0 and finished at 25 ms missed 20; the next starts
    // at 25 and the one after is due at 45.
    return due > now ? due : now;
}

double FramePacer::wait(int targetFrameRate) {
#ifdef __EMSCRIPTEN__
    // The browser calls each frame when it draws the page; the page must not be held up.
    (void)targetFrameRate;
#else
    const Clock::time_point next = nextFrameStart(frameStart_, Clock::now(), targetFrameRate);
    std::this_thread::sleep_until(next);
    // The planned time, not the wake-up time, so oversleeping does not add up.
    frameStart_ = next;
#endif
    const Clock::time_point now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - lastReturn_).count();
    lastReturn_ = now;
    return elapsed;
}

}  // namespace engine
