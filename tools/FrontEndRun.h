#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class AppLauncher;
struct CommandLine;

// Where the app meets the desktop front end.

// Pictures of every `every`-th frame into `directory`: headless, drawn offscreen on the CPU over
// the camera's picture (or, without a camera tracker, the page in view lying on the desk); in a
// `window`, the window's own frames as it shows them. False (with a message) if the folder
// cannot be written.
bool startScreenshots(AppLauncher& app, const std::string& directory, int every, bool window = false);

// Photos from the camera button, kept as PNG files in `folder` (none kept when it is empty): drawn
// offscreen in a headless run, by the window after each frame it drew otherwise.
void startPhotos(AppLauncher& app, const std::string& folder, bool headless);

// With screenshots on, also a picture of the loading screen, whatever --every says.
void showLoadingScreen(AppLauncher& app);

// How many pictures the headless screenshots have written so far.
std::size_t screenshotsWritten(AppLauncher& app);

// The app in a window, over the camera's picture; with the page picker the number keys choose
// the page the camera sees. Returns the exit status. In the browser it does not return: the
// window keeps the app alive and runs its frames.
int runWindowedApp(const std::shared_ptr<AppLauncher>& app, const CommandLine& options);
