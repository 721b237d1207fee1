#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/HeadlessPlayer.h"

namespace tracking {
class CameraTrackerSource;
class ScriptedTrackerSource;
}  // namespace tracking

// Starts the app as a device would: the loading scene first, which loads the main scene beside
// itself and then unloads itself. Page finds and losses come from a scripted source (scenarios,
// the page picker) unless a camera tracker is put in its place.
class AppLauncher {
public:
    static constexpr int kMaxStartFrames = 1000;

    AppLauncher(const std::string& dataFolder, std::uint32_t seed);

    engine::HeadlessPlayer& player() { return player_; }
    engine::Engine& engine() { return player_.engine(); }
    // The scripted source; only while no camera tracker is in use.
    tracking::ScriptedTrackerSource& tracker() { return *tracker_; }
    // Replaces the scripted source by a camera tracker.
    void useCamera(std::unique_ptr<tracking::CameraTrackerSource> camera);
    tracking::CameraTrackerSource* camera() const { return camera_; }

    // Opens the loading scene (its components wake now).
    void open();
    // Steps frames until the loading scene has gone; false if it never does.
    bool runUntilStarted();
    bool started();

private:
    engine::HeadlessPlayer player_;
    tracking::ScriptedTrackerSource* tracker_ = nullptr;
    tracking::CameraTrackerSource* camera_ = nullptr;
};
