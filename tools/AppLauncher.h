#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/HeadlessPlayer.h"

namespace tracking {
class ScriptedTrackerSource;
}

// Starts the app as a device would: the loading scene first, which loads the main scene beside
// itself and then unloads itself. Page finds and losses come from a scripted source.
class AppLauncher {
public:
    static constexpr int kMaxStartFrames = 1000;

    AppLauncher(const std::string& dataFolder, std::uint32_t seed);

    engine::HeadlessPlayer& player() { return player_; }
    engine::Engine& engine() { return player_.engine(); }
    tracking::ScriptedTrackerSource& tracker() { return *tracker_; }

    // Opens the loading scene (its components wake now).
    void open();
    // Steps frames until the loading scene has gone; false if it never does.
    bool runUntilStarted();
    bool started();

private:
    engine::HeadlessPlayer player_;
    tracking::ScriptedTrackerSource* tracker_ = nullptr;
};
