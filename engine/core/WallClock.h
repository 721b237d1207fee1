#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

// The date and time of day, for what a person reads later (the names of kept copies of damaged
// files); never for the frame's time. Tests put a fixed clock in its place.
class WallClock : public EngineSystem {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    explicit WallClock(Engine&) {}

    TimePoint now() const { return source_ ? source_() : std::chrono::system_clock::now(); }
    void setSource(std::function<TimePoint()> source) { source_ = std::move(source); }

    // The time as a compact stamp in UTC: "20270103T134501".
    static std::string stamp(TimePoint time);

private:
    std::function<TimePoint()> source_;
};

}  // namespace engine
