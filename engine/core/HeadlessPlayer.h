#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

// Owns one whole engine instance and steps frames of a fixed duration, so every test and
// scenario runs the same way every time.
class HeadlessPlayer {
public:
    static constexpr double kDefaultFrameDuration = 1.0 / 35.0;

    explicit HeadlessPlayer(std::uint32_t seed = 0, double frameDuration = kDefaultFrameDuration);

    Engine& engine() { return *engine_; }
    double frameDuration() const { return frameDuration_; }
    void setFrameDuration(double seconds) { frameDuration_ = seconds; }

    void step(int frames = 1);
    // Steps frames until at least `seconds` of unscaled time have passed.
    void runSeconds(double seconds);
    // An empty, activated scene to build test objects in.
    Scene& createScene(const std::string& name = "Test") { return engine_->scenes().createScene(name); }

private:
    std::unique_ptr<Engine> engine_;
    double frameDuration_;
};

}  // namespace engine
