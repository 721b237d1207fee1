#pragma once

#include <memory>
#include <string>

struct CommandLine;
class AppLauncher;
namespace tracking {
class CameraTrackerSource;
}

// The camera tracker the command line asks for: a real camera, a recording, or the virtual
// camera (a hand-held phone over the book's own pages, portrait like a phone's). nullptr with
// `error` set when the camera or recording cannot be opened.
std::unique_ptr<tracking::CameraTrackerSource> openCameraTracker(const CommandLine& options, std::string& error);

// Once the main scene is up, gives the AR camera the tracker camera's field of view, so that the
// page scenes line up with the pages in the camera picture. True once done.
bool matchArCameraToTracker(AppLauncher& app);
