/*
 * Keeps started coroutines in a list and resumes those whose wait has ended. An entry holds the
 * outermost routine; nested ones hang off its promise as a chain of children, and the innermost
 * one carries the wait. Resumed code may start or stop routines, so a running entry is only
 * flagged as cancelled, and finished entries stay in place without a handle until no tick is
 * walking the list.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    const std::uint64_t id = nextId_++;
    // Entered as running before the first step, so a routine that stops itself there is flagged
    // instead of destroyed while executing.
    entries_.push_back({id, handle, &owner, true, false});
    handle.resume();
    // Looked up again by id because the first step may have started or stopped others, moving the
    // entries.
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    it->running = false;
    if (handle.done() || it->cancelled) {
        finish(static_cast<std::size_t>(it - entries_.begin()));
        // Removing entries during a tick would shift the indexes its loop relies on; tick compacts
        // at its end.
        if (!ticking_) compact();
        return {};
    }
    return {id};
}

void RoutineScheduler::stop(RoutineHandle routine) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].id != routine.id || !entries_[i].handle) continue;
        if (entries_[i].running) {
            // A coroutine must not be destroyed while it executes; start or resume finishes it
            // once control returns.
            entries_[i].cancelled = true;
        } else {
            finish(i);
        }
    }
    if (!ticking_) compact();
}

void RoutineScheduler::stopAllOwnedBy(const Component& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].owner != &owner || !entries_[i].handle) continue;
        if (entries_[i].running) {
            // Flagged for the same reason as in stop, for example when a routine's own code stops
            // everything its owner started.
            entries_[i].cancelled = true;
        } else {
            finish(i);
        }
    }
    if (!ticking_) compact();
}

bool RoutineScheduler::isRunning(RoutineHandle routine) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.id == routine.id && e.handle && !e.cancelled;
    });
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle && !e.cancelled; }));
}

bool RoutineScheduler::waitIsOver(const Routine::Wait& wait, const Time& time) {
    if (time.frameCount() <= wait.suspendFrame) return false;  // never on the frame it began waiting
    switch (wait.kind) {
        case Routine::Wait::Kind::None:
        case Routine::Wait::Kind::NextFrame: return true;
        // The epsilon keeps rounding in the accumulated time from delaying the resume by a frame.
        case Routine::Wait::Kind::ScaledTime: return time.time() + Time::kEpsilon >= wait.deadline;
        case Routine::Wait::Kind::UnscaledTime: return time.unscaledTime() + Time::kEpsilon >= wait.deadline;
        // An empty condition counts as fulfilled.
        case Routine::Wait::Kind::Condition: return !wait.condition || wait.condition();
    }
    return true;
}

void RoutineScheduler::tick(const Time& time) {
    ticking_ = true;
    // Routines started during this tick lie beyond n; they have already run their first step and
    // wait for the next tick.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!entries_[i].handle || entries_[i].cancelled) continue;
        // The promises of the outer routines hold no current wait, so the test has to use the
        // innermost child.
        Routine::Handle leaf = entries_[i].handle;
        while (leaf.promise().child) leaf = leaf.promise().child;
        if (!waitIsOver(leaf.promise().wait, time)) continue;
        resume(i);
    }
    ticking_ = false;
    compact();
}

void RoutineScheduler::resume(std::size_t index) {
    const std::uint64_t id = entries_[index].id;
    const Routine::Handle top = entries_[index].handle;
    // Parents from the outermost inward, so that back() is the direct parent of the leaf.
    std::vector<Routine::Handle> chain;
    Routine::Handle leaf = top;
    while (leaf.promise().child) {
        chain.push_back(leaf);
        leaf = leaf.promise().child;
    }
    entries_[index].running = true;
    leaf.resume();
    // Searches by id on every call, since resumed code can reallocate entries_.
    auto entryCancelled = [&] {
        for (const auto& e : entries_)
            if (e.id == id) return e.cancelled;
        return true;
    };
    // Each finished child hands control to its parent in the same tick. The loop ends when a
    // routine suspends again, the outermost one is reached or the entry is cancelled.
    while (leaf.done() && !chain.empty() && !entryCancelled()) {
        Routine::Handle parent = chain.back();
        chain.pop_back();
        // Cleared before the child is destroyed, otherwise the parent's promise would destroy the
        // same coroutine again.
        parent.promise().child = {};
        leaf.destroy();
        leaf = parent;
        leaf.resume();
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].id != id) continue;
        entries_[i].running = false;
        // Destroying the outermost routine also destroys any children still linked below it.
        if (entries_[i].cancelled || top.done()) finish(i);
        break;
    }
}

void RoutineScheduler::finish(std::size_t index) {
    Entry& e = entries_[index];
    if (e.handle) e.handle.destroy();
    // The empty handle marks the entry for compact and makes the loops skip it.
    e.handle = {};
    e.cancelled = true;
}

void RoutineScheduler::compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace engine
