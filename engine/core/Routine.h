#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// A resumable routine: a C++20 coroutine that a component starts with startRoutine(...). Its body
// waits with co_await nextFrame(), seconds(s), realSeconds(s), until(condition) or another routine.
class Routine {
public:
    struct Wait {
        enum class Kind { None, NextFrame, ScaledTime, UnscaledTime, Condition };
        Kind kind = Kind::None;
        double deadline = 0;
        std::function<bool()> condition;
        std::int64_t suspendFrame = -1;
    };

    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> child;  // a routine this one waits for

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Awaiting another routine runs its first step at once and resumes the caller when it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

private:
    Handle handle_;
};

struct WaitAwaiter {
    Routine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resume on the next frame.
WaitAwaiter nextFrame();
// Resume once this many seconds of scaled time have passed (never while the time scale is 0).
WaitAwaiter seconds(double s);
// Resume once this many seconds of unscaled time have passed.
WaitAwaiter realSeconds(double s);
// Resume on the first later frame on which the condition holds (tested once per frame).
WaitAwaiter until(std::function<bool()> condition);

// Identifies a started routine, for stopRoutine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
