#pragma once

#include <set>
#include <string>

#include "engine/frontend/DesktopFrontEnd.h"
#include "engine/frontend/DrawList.h"
#include "engine/frontend/DrawListRenderer.h"
#include "engine/frontend/FramePacer.h"
#include "engine/frontend/PagePicker.h"
#include "engine/frontend/SceneCollector.h"
#include "engine/frontend/WindowContext.h"
#include "engine/frontend/WindowInput.h"

namespace engine {

class Engine;

// One run of the app in a window: everything it keeps from frame to frame, so that the frames
// can be called by a loop (the desktop) or one by one by the browser, whose caller's stack is
// long gone by the second frame. The options and the frame callback are its own copies.
class WindowRun {
public:
    // Opens the window; throws std::runtime_error when it cannot.
    WindowRun(Engine& engine, DesktopFrontEnd::WindowOptions options, DesktopFrontEnd::FrameCallback perFrame);
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    // One frame: input, the engine's step, drawing. False once the run is over.
    bool frame();
    // After the last frame: the sound device closes with the window.
    void finish();

    // The page chooser's bar below the app's screen (window units), 0 without page targets.
    static constexpr int kChooserHeight = 60;
    static int chooserHeight(bool hasTargets);

private:
    bool frameOnce();
    void showChoiceInTitle();
    // Taps on the chooser's bar step through the pages; those fingers go no further.
    void takeChooserTouches(WindowFrameInput& frame, int windowWidth, int barHeight);
    void drawChooser(int windowWidth, int barHeight, int pixelWidth);

    Engine& engine_;
    DesktopFrontEnd::WindowOptions options_;
    DesktopFrontEnd::FrameCallback perFrame_;
    WindowContext window_;
    DrawListRenderer renderer_;
    SceneCollector collector_;
    FramePacer pacer_;
    WindowInput input_;
    DrawList list_;
    TextureHandle tableTop_;
    TextureHandle background_;
    PagePicker picker_;
    std::string shownTitle_;
    std::set<int> chooserFingers_;
    DrawList chooserList_;
    double delta_;
};

}  // namespace engine
