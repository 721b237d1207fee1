#pragma once

#include <memory>
#include <string>

struct CommandLine;
namespace tracking {
class CameraTrackerSource;
}

// The camera tracker the command line asks for: a real camera, a recording, or the virtual
// camera (a hand-held phone over the book's own pages, portrait like a phone's). nullptr with
// `error` set when the camera or recording cannot be opened.
std::unique_ptr<tracking::CameraTrackerSource> openCameraTracker(const CommandLine& options,
                                                                 std::string& error);
