#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Log;
class Time;

// Runs the started routines once per frame, in the order they were started.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine's first step now. Returns an empty handle when it finished in that step.
    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAllOwnedBy(const Component& owner);
    bool isRunning(RoutineHandle handle) const;
    std::size_t count() const;

    // Resumes every routine whose wait is over.
    void tick(const Time& time);

private:
    struct Entry {
        std::uint64_t id = 0;
        Routine::Handle handle;
        const Component* owner = nullptr;
        bool running = false;
        bool cancelled = false;
    };

    static bool waitIsOver(const Routine::Wait& wait, const Time& time);
    // Resumes the innermost waiting routine of an entry and every parent it finishes into.
    void resume(std::size_t index);
    void finish(std::size_t index);
    void compact();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    bool ticking_ = false;
};

}  // namespace engine
