#pragma once

#include <cstdint>
#include <optional>
#include <string>

class AppLauncher;
namespace engine {
class Engine;
}

// Where the app meets the desktop front end.

// Headless pictures of every `every`-th frame into `directory`; false (with a message) if no
// offscreen context can be made.
bool startScreenshots(engine::Engine& engine, const std::string& directory, int every);

// The app in a window: the number keys choose the page the camera sees. Returns the exit status.
int runWindowedApp(AppLauncher& app, std::optional<std::int64_t> frames);
