/*
 * Implements what co_await does inside a routine: a suspended routine leaves its wait, or the
 * child it waits for, in its promise for the scheduler to read. The clock comes from the current
 * engine, so one must exist.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
const Time& currentTime() { return Engine::current()->time(); }
}  // namespace

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    child.resume();
    if (child.done()) {
        child.destroy();
        child = {};
        // Returning false resumes the parent at once, without losing a frame.
        return false;
    }
    // The parent's promise now owns the child and destroys it along with itself.
    parent.promise().child = std::exchange(child, {});
    return true;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    wait.suspendFrame = currentTime().frameCount();
    h.promise().wait = std::move(wait);
}

WaitAwaiter nextFrame() { return WaitAwaiter{{Routine::Wait::Kind::NextFrame, 0, {}, -1}}; }

WaitAwaiter seconds(double s) {
    // The deadline is fixed when the wait is created, not when it is awaited.
    return WaitAwaiter{{Routine::Wait::Kind::ScaledTime, currentTime().time() + s, {}, -1}};
}

WaitAwaiter realSeconds(double s) {
    return WaitAwaiter{{Routine::Wait::Kind::UnscaledTime, currentTime().unscaledTime() + s, {}, -1}};
}

WaitAwaiter until(std::function<bool()> condition) {
    return WaitAwaiter{{Routine::Wait::Kind::Condition, 0, std::move(condition), -1}};
}

}  // namespace engine
