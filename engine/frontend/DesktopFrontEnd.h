#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/frontend/DrawList.h"
#include "engine/frontend/PagePicker.h"
#include "engine/frontend/PixelImage.h"
#include "engine/frontend/WindowInput.h"

namespace engine {

class Engine;
class HeadlessPlayer;

// The app on the desktop: a window that draws the engine's frames, plays its sound and takes the
// mouse and touches as the phone's touches, or a headless run that writes PNG frames.
class DesktopFrontEnd {
public:
    // Called before every frame's step; returning false ends the run.
    using FrameCallback = std::function<bool(Engine&)>;

    struct WindowOptions {
        std::string title = "The Wondrous Muddle";
        // The window's size; 0 fits it to the screen (portrait, 90 % of the usable height).
        int width = 0;
        int height = 0;
        // Page targets the number keys choose from (1 = the first), and where the choice goes:
        // the app hands it to its tracker as finds and losses.
        std::vector<std::string> pageTargets;
        PagePicker::Report onPagePicked;
        // What a page has printed as its number ("5", "cover"), for the page chooser's bar.
        std::function<std::string(const std::string& target)> pageLabel;
        // The camera picture while a page is chosen (none: the empty table top).
        std::function<TextureHandle(const std::string& target)> pagePicture;
        // A live camera picture, asked once per frame after the step; when it gives one it is
        // drawn instead of the page picker's picture.
        std::function<TextureHandle()> cameraPicture;
        // Touches and keys of each frame, after they went to the engine's input.
        std::function<void(Engine&, const WindowFrameInput&)> onInput;
        // Above 0: every frame steps the engine by this many seconds, whatever time passed (the
        // pacer still holds the frames to the target rate), so that a recorded session runs the
        // same frames a headless replay does.
        double fixedFrameSeconds = 0;
        bool sound = true;
        // The window's title after each frame, when given; otherwise, with page targets, the
        // title names the page the picker chose.
        std::function<std::string()> windowTitle;
        // When it says so after a frame, that frame is drawn once more without the screen-overlay
        // canvases, at the window's size, and handed to `scenePicture` (a photo of the scene).
        std::function<bool()> wantsScenePicture;
        std::function<void(const PixelImage&)> scenePicture;
        // What the callbacks use and the run must keep alive: in the browser the window's frames
        // go on after runWindowed's caller has given up its stack.
        std::shared_ptr<void> keepAlive;
    };

    // True where a window can open (an X11 or Wayland display, or an SDL video driver, is named).
    static bool hasDisplay();

    // Runs until the window is closed or `perFrame` says stop. Throws std::runtime_error when
    // the window cannot open. Returns the exit status. In the browser it never returns: the
    // page calls the frames from then on (see WindowOptions::keepAlive).
    static int runWindowed(Engine& engine, const WindowOptions& options, const FrameCallback& perFrame = {});

    // Steps `frames` fixed frames (or until `perFrame` says stop) and writes every `every`-th as
    // DIR/frame_NNNNN.png. Returns the exit status; the written files are in `written` if given.
    static int runHeadless(HeadlessPlayer& player, const std::string& directory, int every, std::int64_t frames,
                           const FrameCallback& perFrame = {}, std::vector<std::string>* written = nullptr);
};

}  // namespace engine
